// A reactor's place on an attribute log: its log, its id there, and its output that is held back.
#pragma once

#include "Zel/attrlog/Errors.h"
#include "Zel/attrlog/FlowOut.h"
#include "Zel/attrlog/Out.h"
#include "Zel/core/Notifiee.h"

namespace Zel {

namespace NboAttrLog {
class FlowOutQueue;
}

/// The demultiplexer of its log owns an adapter, from the moment that it is switched on.
class ZEL_EXPORT StreamAdapter : public Chained<PtrInterface::NotifieeConst> {
 public:
  using ZelEntry = MsgChannel::Constrainer::ZelEntry;

  enum class SyncMode : std::uint32_t { none = 0, synced = 1, syncing = 2 };
  /// Markers around the resending of an attribute. `end` removes what was not sent again.
  enum class AttrTransactionType : std::uint32_t { begin = 0, abort = 1, end = 2 };
  /// What a record's header says beyond its ids and size.
  struct DeserializationOptions {
    std::uint32_t tagWord = 0;
  };
  /// How the peer knows the entity. A child's adapter goes when the child leaves its parent.
  enum class Role : std::uint8_t { unannounced, root, child };

  /// The constructor's `n`: whether the adapter is made for a child of a mirrored entity.
  static constexpr unsigned standalone = 0;
  static constexpr unsigned underParent = 1;

  static constexpr Zel_BitSet inheritedFlagsMask() noexcept { return 0xffffc3cf; }
  /// Raises RangeException for a number that is no sync mode.
  static SyncMode SyncModeInstance(unsigned int number);

  /// Switching on for the first time gives the adapter its id.
  void hasNotificationActiveIs(bool active) override;
  ~StreamAdapter() override;

  /// One scheduled pass, from attribute `start` on. Returns where the next is to begin, or 0.
  virtual AttributeId handleAttrFlowOut(AttributeId start);
  /// Frees the resume state of the attribute that the flow-out is positioned at.
  void freeResyncState(Ptr<NboAttrLog::FlowOut> const& flowOut) noexcept {
    flowOut->resumeStateDel(flowOut->attrId());
  }
  /// Starts sending the entity's whole state.
  virtual void zelInstantiateSerialize() { doThis(); }
  /// Null without a log, or once its connection has closed.
  NboAttrLog::Demuxer* streamDemuxer() const noexcept {
    return out_ && out_->reverseLog() ? out_->reverseLog()->demuxer() : nullptr;
  }
  /// Raises EntityIdUnavailableException if no id can be had.
  void doAssignEntityId();
  virtual Ptr<NboAttrLog::FlowOut> flowOutIs(Ptr<NboAttrLog::Out> const& out,
                                             ConnectDesc const& connectDesc, bool isFull,
                                             AttributeId start);
  /// Reacts as if the entity had just notified this attribute. `key` points to an object of the key
  /// type of a set or collection. An id that the class does not have is ignored.
  virtual void doNotification(AttributeId /*id*/, void* /*key*/) {}
  virtual void syncModeIs(SyncMode mode) { syncMode_ = mode; }

  /// Null once the adapter has left its log.
  Ptr<NboAttrLog::Out> const& nboAttrLogOut() const noexcept { return out_; }
  EntityId const& entityId() const noexcept { return entityId_; }
  EntityId const& fwkKey() const noexcept { return entityId_; }
  /// Whether the id is one that the peer announced.
  bool hasUnifiedEntityId() const noexcept { return hasUnifiedEntityId_; }
  /// Registers the adapter under `id`, and unbinds any id that it had.
  void doEntityIdIs(EntityId const& id, Ptr<NboAttrLog::Demuxer> const& demuxer, bool isAnnounced);

  Role role() const noexcept { return role_; }
  SyncMode syncMode() const noexcept { return syncMode_; }
  ZelEntry* msgChannel() const noexcept { return msgChannel_.ptr(); }
  /// Called once this adapter has announced `child`, which may have existed before.
  void doFixChildFlags(Ptr<StreamAdapter> const& child) const { child->role_ = Role::child; }

  Ptr<NboAttrLog::FlowOut> flowOut() const noexcept { return flowOut_; }
  /// Schedules a flow-out of the entity's whole state, in place of any other. Writes nothing.
  void doThis();
  /// Whether a pass may go on. Nothing drains the log during one, so a no stays a no.
  bool continueFlowOut() const noexcept { return out_ && out_->freeBytes() > 0; }
  bool isOutputSuppressed() const noexcept {
    return flag(Flag::outputMuted | Flag::resyncMark) || !flag(Flag::outputEnabled);
  }

  /// Raises ReadOnlyException. The descriptor may be null.
  [[noreturn]] void doThrowReadOnly(Ptr<ZelAttr const> const& attribute) const;
  /// Whether a record with this id is harmless even from a peer that may not write.
  bool readOnlyRemoteOk(AttributeId id) const noexcept { return id == AttrId::unmounted; }

 protected:
  /// `parent` is the message-channel entry to share, if it is one.
  StreamAdapter(Zel_BitSet const& flags, unsigned int n, Ptr<NboAttrLog::Out> const& out,
                PtrInterface* parent);

  /// Gives up the id, the flow-out, the input state and the log. Tells the peer nothing.
  void leaveLog() noexcept;
  /// Takes a place on `out` as the root of a tree of its own, without an id yet.
  void joinLogAsRoot(Ptr<NboAttrLog::Out> const& out);
  void roleIs(Role role) noexcept { role_ = role; }

 private:
  friend class NboAttrLog::Demuxer;
  friend class NboAttrLog::FlowOutQueue;

  Ptr<NboAttrLog::Out> out_;
  Ptr<ZelEntry> msgChannel_;
  NboAttrLog::FlowOut* flowOut_ = nullptr;
  EntityId entityId_;
  SyncMode syncMode_ = SyncMode::none;
  Role role_;
  bool hasUnifiedEntityId_ = false;
};

}  // namespace Zel
