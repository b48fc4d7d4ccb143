// Which attributes and keys of an entity have yet to be sent. No value is kept: what is pending is
// read from the entity when its turn comes, so any number of changes collapse into one record.
#pragma once

#include "Schema/attrlog/Step.h"
#include "Zel/attrlog/StreamAdapter.h"

namespace Schema {

/// A flow-out's bits, one per Step. Bit 0 is not used.
class ZEL_EXPORT FlowOutBase : public Zel::NboAttrLog::FlowOut {
 public:
  /// Every attribute from `start` on is pending as a whole.
  FlowOutBase(Steps steps, Zel::Ptr<Zel::NboAttrLog::Out> const& out,
              Zel::Ptr<Zel::StreamAdapter> const& adapter, Zel::ConnectDesc const& connectDesc,
              bool isFull, Zel::AttributeId start);

  bool hasDirtyAttributes() const override {
    return FlowOut::hasDirtyAttributes() || bits_ != keyedBits_;
  }

  std::uint32_t bits() const noexcept { return bits_; }
  bool bit(Step const& step) const noexcept { return bits_ & step.mask; }
  void bitIs(Step const& step, bool on) noexcept {
    bits_ = on ? bits_ | step.mask : bits_ & ~step.mask;
  }

 private:
  std::uint32_t bits_ = 0;
  std::uint32_t keyedBits_ = 0;  // what `bits_` is when nothing is pending
};

/// The base of a class's ZelDirtyBitSet0: a view of its flow-out's bits.
class DirtyBitSet {
 public:
  explicit DirtyBitSet(FlowOutBase& flowOut) noexcept : flowOut_(&flowOut) {}
  std::uint32_t value() const noexcept { return flowOut_->bits(); }

 protected:
  template <ReactiveRow R>
  void bitIs(R const& row, bool on) noexcept {
    flowOut_->bitIs(stepOf(row), on);
  }

 private:
  FlowOutBase* flowOut_;
};

template <class R>
struct DirtyKeys {};
template <KeyedRow R>
struct DirtyKeys<R> {
  Zel::FlagMap<KeyOf<R>> map;
};

template <class Rows>
struct AllDirtyKeys;
template <class... R>
struct AllDirtyKeys<std::tuple<R...>> : DirtyKeys<R>... {};

/// Adds a map of pending keys for each set and collection of X.
template <class X>
class ZEL_EXPORT FlowOut : public FlowOutBase {
 public:
  FlowOut(Zel::Ptr<Zel::NboAttrLog::Out> const& out, Zel::Ptr<Zel::StreamAdapter> const& adapter,
          Zel::ConnectDesc const& connectDesc, bool isFull, Zel::AttributeId start)
      : FlowOutBase(stepsOf<X>, out, adapter, connectDesc, isFull, start) {}

  bool hasDirtyAttributes() const override {
    bool isDirty = FlowOutBase::hasDirtyAttributes();
    forEachRow<X>([&]<class R>(R const& row) {
      if constexpr (KeyedRow<R>) isDirty = isDirty || !this->dirtyKeys(row).empty();
    });
    return isDirty;
  }

  auto zelDirtyBitSet0() noexcept {
    return typename X::ZelNboAttrLogSa::FlowOut::ZelDirtyBitSet0(*this);
  }

  template <KeyedRow R>
  Zel::FlagMap<KeyOf<R>> const& dirtyKeys(R const&) const noexcept {
    return static_cast<DirtyKeys<R> const&>(keys_).map;
  }

  template <KeyedRow R>
  auto newDirtyKey(R const&, KeyOf<R> const& key, bool value) {
    return Zel::newFlag(mapOf<R>(), key, value);
  }

  /// A key is pending while it is in the map, whatever its value.
  template <KeyedRow R>
  void dirtyKeyIs(R const& row, KeyOf<R> const& key, bool value) {
    if (auto* const marker = mapOf<R>()[key]) {
      marker->valueIs(value);
    } else {
      newDirtyKey(row, key, value);
    }
  }

  /// Answers the value that the key had; false if it was not pending.
  template <KeyedRow R>
  bool dirtyKeyDel(R const&, KeyOf<R> const& key) noexcept {
    return !mapOf<R>().empty() && remove<R>(mapOf<R>()[key]);
  }
  template <KeyedRow R>
  bool dirtyKeyDel(R const&, typename Zel::FlagMap<KeyOf<R>>::Iterator const& it) noexcept {
    return remove<R>(it.ptr());
  }

  /// Marks an attribute, or one key of a set or collection, as pending or as sent.
  template <ReactiveRow R, class... Key>
  void isPendingIs(R const& row, bool pending, Key const&... key) {
    if constexpr (!KeyedRow<R>) {
      bitIs(stepOf(row), pending);
    } else if (pending) {
      dirtyKeyIs(row, key..., true);
    } else {
      dirtyKeyDel(row, key...);
    }
  }

 private:
  template <class R>
  auto& mapOf() noexcept {
    return static_cast<DirtyKeys<R>&>(keys_).map;
  }
  template <class R>
  bool remove(Zel::Ptr<Zel::KeyedFlag<KeyOf<R>>> const& marker) noexcept {
    return mapOf<R>().deleteMember(marker) && marker->value();
  }

  [[no_unique_address]] AllDirtyKeys<RowsOf<X>> keys_;
};

}  // namespace Schema
