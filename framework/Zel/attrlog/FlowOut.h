// What a state adapter still has to send, kept while its log cannot take it.
#pragma once

#include <any>
#include <limits>
#include <list>
#include <optional>

#include "Zel/attrlog/MsgChannel.h"
#include "Zel/core/HashMap.h"

namespace Zel {

class StreamAdapter;

using EntityUriPath = String8;

/// Labels the two ends of a flow-out. An empty path means the adapter's own entity.
struct ConnectDesc {
  EntityUriPath source;
  EntityUriPath destination;
};

namespace NboAttrLog {

/// The demultiplexer owns a flow-out, and the flow-out its adapter. An entity class's own flow-out
/// adds which attributes and keys are pending.
class ZEL_EXPORT FlowOut : public PtrInterface {
 public:
  using ZelPendingAbort = KeyedFlag<AttributeId>;

  /// The two usual starts: every attribute is pending, or none is until it is marked.
  static constexpr AttributeId everything = 0;
  static constexpr AttributeId nothing = std::numeric_limits<AttributeId>::max();

  static constexpr std::uint8_t skipWalksBit = 0x04;  ///< Take every collection as sent.
  static constexpr std::uint8_t stopBit = 0x10;       ///< A child could not be given an id.

  /// `isFull` says that the peer is waiting for this flow-out before it counts as caught up.
  FlowOut(Ptr<Out> const& out, Ptr<StreamAdapter> const& adapter, ConnectDesc const& connectDesc,
          bool isFull, AttributeId start);
  ~FlowOut() override;

  virtual bool hasDirtyAttributes() const { return !pendingAborts_.empty() || valueIter_; }

  Ptr<Out> const& out() const noexcept { return out_; }
  Ptr<StreamAdapter> const& adapter() const noexcept { return adapter_; }
  ConnectDesc const& connectDesc() const noexcept { return connectDesc_; }

  /// The attribute that the flow-out is positioned at.
  AttributeId attrId() const noexcept { return attrId_; }
  void attrIdIs(AttributeId id) noexcept { attrId_ = id; }

  std::uint8_t zelDataBits() const noexcept { return dataBits_; }
  void zelDataBitsIs(std::uint8_t bits) noexcept { dataBits_ = bits; }
  bool isStopped() const noexcept { return dataBits_ & stopBit; }
  void isStoppedIs(bool stopped) noexcept;

  /// How many values were left half sent when the flow-out was opened.
  unsigned outstandingKeys() const noexcept { return outstandingKeys_; }
  void outstandingKeysIs(unsigned count) noexcept { outstandingKeys_ = count; }

  // Resume state. It is stored under its attribute and handed back to that attribute alone. The
  // owner is 0 while none is held.

  /// The key at which a walk resumes. Another attribute's is dropped, so that walk starts over.
  void bookmarkIs(AttributeId owner, std::any key);
  template <class Key>
  std::optional<Key> bookmarkDeq(AttributeId owner);
  AttributeId bookmarkOwner() const noexcept { return bookmarkOwner_; }

  /// The place at which a string resumes. It holds the string as it was when sending began.
  void valueIterIs(AttributeId owner, String8::IteratorConst position);
  std::optional<String8::IteratorConst> valueIterDeq(AttributeId owner) noexcept;
  AttributeId valueIterOwner() const noexcept { return valueIterOwner_; }

  /// Frees an attribute's resume state; false if it had none.
  bool resumeStateDel(AttributeId owner) noexcept;
  /// Gives up on what is half sent of an attribute, and has the next pass tell the peer so.
  void abandon(AttributeId owner);
  /// Takes over the duty to tell the peer about everything that `old` leaves half sent.
  void supersede(FlowOut& old);

  FlagMap<AttributeId> const& pendingAborts() const noexcept { return pendingAborts_; }
  void pendingAbortIs(AttributeId id);
  void pendingAbortDel(AttributeId id) noexcept { pendingAborts_.deleteMember(pendingAborts_[id]); }

 private:
  friend class FlowOutQueue;

  Ptr<Out> out_;
  Ptr<StreamAdapter> adapter_;
  ConnectDesc connectDesc_;
  AttributeId attrId_;
  AttributeId bookmarkOwner_ = 0;
  AttributeId valueIterOwner_ = 0;
  unsigned outstandingKeys_ = 0;
  std::uint8_t dataBits_ = 0;
  std::any bookmark_;
  std::optional<String8::IteratorConst> valueIter_;
  FlagMap<AttributeId> pendingAborts_;

  // The queue's own.
  Ptr<MsgChannel::Constrainer::ZelEntry> awaitedBy_;
  std::list<Ptr<FlowOut>>::iterator place_;
  AttributeId resumeAt_ = everything;
  bool isParked_ = false;
};

template <class Key>
std::optional<Key> FlowOut::bookmarkDeq(AttributeId owner) {
  if (!bookmark_.has_value() || bookmarkOwner_ != owner) return std::nullopt;
  bookmarkOwner_ = 0;
  return std::any_cast<Key>(std::exchange(bookmark_, {}));
}

}  // namespace NboAttrLog
}  // namespace Zel
