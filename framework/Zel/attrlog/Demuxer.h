// The bookkeeping of one connection: which adapter has which entity id, what is half received and
// what is held back. Programs use it through Endpoint.
#pragma once

#include <map>
#include <vector>

#include "Zel/attrlog/FlowIn.h"
#include "Zel/attrlog/FlowOutQueue.h"
#include "Zel/attrlog/ZelNboAttrLogSa.h"

namespace Zel {
namespace NboAttrLog {

/// The two ends of a connection must be of different sides: each issues its own half of the ids.
enum class Side : std::uint8_t { connecting = 0, accepting = 1 };

struct Options {
  /// Names the other end in errors.
  String8 peerName = "peer";
  /// How many bytes of output are buffered before changes start to collapse into one another.
  std::size_t capacity = Out::defaultCapacity;
  Limits limits = {};
};

/// Owns the connection's two logs, its state adapters and their flow-outs.
class ZEL_EXPORT Demuxer : public PtrInterface {
 public:
  using Adapter = Entity::ZelNboAttrLogSa;

  ~Demuxer() override;

  Ptr<In> const& in() const noexcept { return out_->reverseLog(); }
  Ptr<Out> const& out() const noexcept { return out_; }

  /// An id that has never been used on this connection.
  virtual EntityId newEntityId();
  /// The adapter registered under this id, or null.
  Adapter* reactor(EntityId const& id) const noexcept { return reactors_[id]; }
  /// Removes the registration, and nothing else.
  Ptr<Adapter> reactorDel(EntityId const& id) noexcept;

  /// Vets the id under which the peer announces a child, of which `present` is this side's copy if
  /// it has one. Raises RangeException if the id is invalid or another entity's. Answers false if
  /// this side made that child and has removed it since, so that the announcement is out of date.
  bool acceptsAnnouncedId(EntityId const& id, Entity const* present);
  /// Whether `present` is known under another id than the announced one, which means that the peer
  /// has removed it and made a new one. With `raise`, a yes is a NameInUseException.
  bool checkEphemeralEntityDeletion(Entity* present, EntityId const& id, bool raise);

  /// Gives the adapter a flow-out. A full one replaces any that it has; another does not.
  Ptr<FlowOut> createFlowOut(Ptr<StreamAdapter> const& adapter, ConnectDesc const& connectDesc,
                             bool isFull, AttributeId start);

  /// The entity's input state, or null.
  FlowIn* flowIn(EntityId const& id) const noexcept {
    auto const found = flowIns_.find(id);
    return found == flowIns_.end() ? nullptr : found->second.ptr();
  }
  Ptr<FlowIn> flowInIs(EntityId const& id);
  void flowInDel(EntityId const& id) noexcept { flowIns_.erase(id); }

  /// How many records are being applied, one inside the other.
  unsigned applyDepth() const noexcept { return applyDepth_; }

  /// Received enumeration numbers without a name. They are stored all the same.
  std::uint64_t unknownEnums() const noexcept { return unknownEnums_; }
  void unknownEnumsInc(unsigned int count) noexcept { unknownEnums_ += count; }
  /// Received records for entities that are gone or were declined, and unresolved envelopes.
  std::uint64_t skippedRecords() const noexcept { return skippedRecords_; }
  void skippedRecordsInc() noexcept { ++skippedRecords_; }

  /// What the connection holds at the moment.
  std::size_t reactorCount() const noexcept { return reactors_.size(); }
  std::size_t flowOutCount() const noexcept { return flowOuts_.size(); }
  std::size_t flowInCount() const noexcept { return flowIns_.size(); }

 protected:
  Demuxer(Side side, Options const& options);

  bool isOwnSide(EntityId const& id) const noexcept;
  /// Raises RangeException for an id that neither side can have issued.
  void checkEntityId(EntityId const& id) const;
  /// Passes over a record for an id that is not bound. Raises InternalException if that loses a
  /// change to an entity that both sides still have.
  void skipRecordFor(EntityId const& id);
  /// Runs passes while the log has room, and tells the peer which trees it has caught up with.
  void runPasses();
  bool wantsRoom() const noexcept;
  void wakeFlowOuts() noexcept { flowOuts_.wake(); }
  /// Tells the peer that this side has no more use for a tree.
  void sendUnmounted(EntityId const& root);
  /// Takes every adapter off the logs, for good.
  void releaseAdapters() noexcept;

 private:
  friend StreamAdapter;
  friend Adapter;

  void reactorIs(EntityId const& id, StreamAdapter& adapter);
  void retire(StreamAdapter& adapter) noexcept;
  void beginSync(Adapter& root);
  bool isSyncOver(EntityId const& root) const noexcept;
  void sendSyncMode(Adapter& root, Adapter::SyncMode mode);

  Ptr<Out> out_;
  Side side_;
  std::uint64_t lastSerial_ = 0;
  HashMap<Adapter, EntityId> reactors_;
  FlowOutQueue flowOuts_;
  std::map<EntityId, Ptr<FlowIn>> flowIns_;
  // Children that this side made and the peer's announcement has replaced, by both of their ids.
  std::map<EntityId, EntityId> displacedBy_;
  std::map<EntityId, EntityId> successorOf_;
  std::vector<EntityId> syncingRoots_;
  unsigned applyDepth_ = 0;
  std::uint64_t unknownEnums_ = 0;
  std::uint64_t skippedRecords_ = 0;
};

/// Knows every demultiplexer of the process. It takes no lock, which is why all connections of a
/// process have to be driven by one thread at a time.
class ZEL_EXPORT DemuxerManager {
 public:
  /// Those that exist now, held for as long as the result is.
  std::vector<Ptr<Demuxer>> nboDemuxerIterator() const {
    return {demuxers_.begin(), demuxers_.end()};
  }

 private:
  friend class Demuxer;
  std::vector<Demuxer*> demuxers_;
};

}  // namespace NboAttrLog

ZEL_EXPORT NboAttrLog::DemuxerManager& globalNboAttrLogDemuxerManager();

/// Null for no log, for one that stands alone, and once its connection has closed.
inline NboAttrLog::Demuxer* demuxFor(Ptr<NboAttrLog::In const> const& in) noexcept {
  return in ? in->demuxer() : nullptr;
}

}  // namespace Zel
