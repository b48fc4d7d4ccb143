// What the state adapters of one mirrored tree have in common.
#pragma once

#include "Zel/attrlog/Record.h"

namespace Zel::MsgChannel {

/// The kind of record that the tree received last.
enum class Mode : std::uint32_t { idle = 0, content = 1, syncMode = 3 };

namespace Constrainer {

/// One per mirrored root and connection. The root's adapter hands it down to its children's.
class ZEL_EXPORT ZelEntry final : public PtrInterface {
 public:
  Mode mode() const noexcept { return mode_; }
  void modeIs(Mode mode) noexcept { mode_ = mode; }

  /// Lifts both read-only flags for the whole tree.
  bool isWritable() const noexcept { return isWritable_; }
  void isWritableIs(bool writable) noexcept { isWritable_ = writable; }

  /// Receiving side: the peer has said that it sent everything once.
  bool isCaughtUp() const noexcept { return isCaughtUp_; }
  void isCaughtUpIs(bool caughtUp) noexcept { isCaughtUp_ = caughtUp; }

  /// Sending side: how many entities of the tree have yet to send their whole state.
  std::size_t fullFlowOuts() const noexcept { return fullFlowOuts_; }
  void fullFlowOutsInc() noexcept { ++fullFlowOuts_; }
  void fullFlowOutsDec() noexcept { --fullFlowOuts_; }

 private:
  Mode mode_ = Mode::idle;
  bool isWritable_ = false;
  bool isCaughtUp_ = false;
  std::size_t fullFlowOuts_ = 0;
};

}  // namespace Constrainer

/// While one exists, the child that `parent` gains is known by the announced id from the start, on
/// the log that the announcement came from. Other logs give it ids of their own.
class ZEL_EXPORT DeserializingEidAnchor {
 public:
  DeserializingEidAnchor(EntityId const& id, Entity* parent) noexcept;
  DeserializingEidAnchor(DeserializingEidAnchor const&) = delete;
  DeserializingEidAnchor& operator=(DeserializingEidAnchor const&) = delete;
  ~DeserializingEidAnchor();

  /// The announced id, to the first child of the anchor's parent that asks; otherwise no valid id.
  static EntityId take(Entity const& child);

 private:
  EntityId id_;
  Entity const* parent_;
  DeserializingEidAnchor* outer_;
};

}  // namespace Zel::MsgChannel
