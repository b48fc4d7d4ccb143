// One end of a mirroring connection, without the transport: bytes are handed in and taken out.
#pragma once

#include <functional>

#include "Zel/attrlog/Demuxer.h"

namespace Zel::NboAttrLog {

/// The answer to a root that the peer announces.
struct Replica {
  /// The entity to keep equal to the peer's: the announced one, or one of the same type and key
  /// that was kept from an earlier connection. Null declines.
  Ptr<Entity> entity;
  /// With `Flag::readOnlyLocal`, changing the replica here fails the connection. Without it, the
  /// change goes to the peer. Two writes of one attribute that cross are not reconciled, and a sync
  /// writes every attribute: change a replica only once it has caught up.
  Zel_BitSet flags = {};
};

/// While it is open, an endpoint keeps alive the entities that it publishes and replicates.
/// Closing it, or dropping it, lets them go as they are.
///
/// A malformed or refused record, a change that cannot be written and an exception from a handler
/// each fail the endpoint: it closes and keeps the reason. They are not thrown.
class ZEL_EXPORT Endpoint : public Demuxer {
 public:
  enum class State { open, closed, failed };
  using ReplicaHandler = std::function<Replica(Ptr<Entity> const& announced)>;
  using CaughtUpHandler = std::function<void(Ptr<Entity> const& replica)>;

  explicit Endpoint(Side side, Options const& options = {}) : Demuxer(side, options) {}

  /// Sends the entity, all that it owns and every later change. With `Flag::readOnlyRemote`, a
  /// write from the peer fails the connection. Raises InternalException if the endpoint is not open
  /// or the entity cannot be mirrored, and NameInUseException if it is on this connection already.
  Ptr<Adapter> publish(Ptr<Entity> const& entity, Zel_BitSet flags = {});

  /// Called for each root that the peer publishes, with a new entity of its type and key. Without a
  /// handler, all are declined.
  void replicaHandlerIs(ReplicaHandler handler) { replicaHandler_ = std::move(handler); }
  /// Called once for each replica, when all that its source held has arrived.
  void caughtUpHandlerIs(CaughtUpHandler handler) { caughtUpHandler_ = std::move(handler); }
  /// True from then on, for as long as the replica follows its source through this endpoint.
  bool isCaughtUp(Entity const& replica) const;

  /// Raises InternalException inside an observer or a handler. The next two begin with this.
  static void needNoCallback();
  /// Takes bytes from the peer, split anywhere, and applies every record that is now whole.
  State receive(Bytes bytes);
  /// Moves held-back output into out(), as far as that has room.
  State runFlowOuts();

  /// Whether there are bytes in out(), or more would follow from runFlowOuts().
  bool hasOutputWaiting() const noexcept;

  State state() const noexcept;
  /// Why the endpoint is not open; empty while it is.
  String8 reason() const;
  /// Releases every adapter and both handlers. Output that has not been taken is never sent.
  void close(String8 const& reason = "closed by this side") noexcept;

 private:
  template <class Work>
  State guarded(Work const& work);
  Ptr<Adapter> newRootAdapter(Entity& entity, Zel_BitSet flags);
  void dispatch(MsgHeader const& header);
  void receiveRoot();
  void bindReplica(Replica const& replica, Entity const& announced, EntityId id);
  void decline(EntityId id);
  void receiveMarker(Adapter& adapter);
  void noteSyncMode(Adapter& adapter);

  ReplicaHandler replicaHandler_;
  CaughtUpHandler caughtUpHandler_;
  State state_ = State::open;
  String8 closeReason_;
  unsigned unreadDeclines_ = 0;  // since the log last had room
};

}  // namespace Zel::NboAttrLog
