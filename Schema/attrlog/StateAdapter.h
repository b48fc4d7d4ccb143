// The state adapter of an entity class: it takes each operation to the rows of the class's table.
//
// Ownership. The connection owns an adapter, and the adapter its entity unless `weakNotifier` is
// set. Programs rarely need one: Zel::NboAttrLog::Endpoint makes and drives them all.
//
// Errors. A writer raises Zel::ReadOnlyException if the adapter is `readOnlyLocal`, and a reader
// Zel::RangeException for a malformed record. Any operation that needs the adapter's entity raises
// Zel::InternalException if it has none.
#pragma once

#include "Schema/attrlog/Readers.h"
#include "Schema/attrlog/Transactions.h"
#include "Schema/attrlog/Walk.h"
#include "Schema/model/Forwarder.h"
#include "Schema/registration/Descriptor.h"

namespace Schema {

template <class X>
class ZEL_EXPORT StateAdapter : public AdapterBase {
 public:
  /// Stands in the entity's list of observers, at its head, in this adapter's place.
  class ZelNboAttrLogSaAdapter_;

  StateAdapter(Zel::Zel_BitSet flags, Zel::Ptr<X> const& entity, unsigned int n,
               Zel::Ptr<Out> const& out, Zel::PtrInterface* parent)
      : AdapterBase(flags, n, out, parent) {
    adapterIs(ZelNboAttrLogSaAdapter_::ZelNboAttrLogSaAdapter_Is(entity, this));
    runTransactionBlock();
  }

  Zel::Ptr<X> notifier() const noexcept { return static_cast<X*>(rawNotifier()); }

  /// Null if there is none.
  auto flowOut() const noexcept {
    using Own = typename X::ZelNboAttrLogSa::FlowOut;
    return Zel::Ptr<Own>(static_cast<Own*>(AdapterBase::flowOut().ptr()));
  }

  /// Also starts on the entity's members and children at once.
  void zelInstantiateSerialize() override;
  Zel::Ptr<Zel::NboAttrLog::FlowOut> flowOutIs(Zel::Ptr<Out> const& out,
                                               Zel::ConnectDesc const& connectDesc, bool isFull,
                                               Zel::AttributeId start) override;
  void doNotification(Zel::AttributeId id, void* key) override;
  void doRemountSelf(Zel::Ptr<Out> const& out) override;
  void writeKey(Zel::Ptr<Out> const& out) const override;

 protected:
  friend Forwarder<X, StateAdapter>;

  template <ReactiveRow R, class... Key>
  auto react(R const& row, Key const&... key) {
    // A set's or collection's reactor without a key says nothing that a record could carry.
    if constexpr (!KeyedRow<R> || sizeof...(Key) > 0) return Schema::react(*this, row, key...);
  }

  // For the named operations on children's adapters.

  template <class Child>
  using AdapterOf = Zel::Ptr<typename Child::ZelNboAttrLogSa>;

  /// Always null: a parent keeps no table of its children's adapters. Ask the child.
  template <class Child>
  static AdapterOf<Child> childAdapter(Zel::Ptr<Child const> const&) noexcept {
    return nullptr;
  }
  template <OwningRow R>
  AdapterOf<OwnedBy<R>> childAdapterIs(R const& row, Zel::Zel_BitSet flags,
                                       Zel::Ptr<OwnedBy<R>> const& child, unsigned int n,
                                       Zel::PtrInterface* channel) {
    return typed<OwnedBy<R>>(
        Schema::childAdapterIs(*this, row.id, flags, Zel::Ptr<Zel::Entity>(child), n, channel));
  }
  template <class Child>
  AdapterOf<Child> childAdapterDel(Zel::Ptr<Child> const& child) {
    return typed<Child>(Schema::childAdapterDel(child.ptr(), nboAttrLogOut()));
  }

 private:
  template <class Child>
  static AdapterOf<Child> typed(Zel::Ptr<AnyAdapter> const& adapter) noexcept {
    return static_cast<typename Child::ZelNboAttrLogSa*>(adapter.ptr());
  }

  Steps steps() const final { return stepsOf<X>; }
  Zel::ZelAttr const* descriptorOf(Zel::AttributeId id) const final;
  bool sendPending(Zel::AttributeId id) final;
  void markOrSweep(Zel::AttributeId id, AttrTransactionType type) final;
  void receive(Received const& record, std::size_t valueOffset) final;
};

template <class X>
class StateAdapter<X>::ZelNboAttrLogSaAdapter_ final
    : public X::template Reactors<Forwarder<X, StateAdapter>> {
 public:
  using X::template Reactors<Forwarder<X, StateAdapter>>::Reactors;

  static Zel::Ptr<ZelNboAttrLogSaAdapter_> ZelNboAttrLogSaAdapter_Is(
      Zel::Ptr<X> const& entity, Zel::Ptr<StateAdapter> const& stateAdapter) {
    return Zel::make<ZelNboAttrLogSaAdapter_>(entity, stateAdapter);
  }
};

template <class X>
void StateAdapter<X>::zelInstantiateSerialize() {
  AdapterBase::zelInstantiateSerialize();
  forEachRow<X>([&]<class R>(R const& row) {
    if constexpr (CollectionRow<R>) walk(*this, row);
    if constexpr (ChildRow<R>) this->react(row);
  });
}

template <class X>
Zel::Ptr<Zel::NboAttrLog::FlowOut> StateAdapter<X>::flowOutIs(Zel::Ptr<Out> const& out,
                                                              Zel::ConnectDesc const& connectDesc,
                                                              bool isFull, Zel::AttributeId start) {
  return Zel::make<typename X::ZelNboAttrLogSa::FlowOut>(out, this, connectDesc, isFull, start);
}

template <class X>
void StateAdapter<X>::doNotification(Zel::AttributeId id, void* key) {
  visitRow<X>(attributeOf(id), [&]<class R>(R const& row) {
    if constexpr (KeyedRow<R>) {
      if (!key) Zel::throwNullValidPtr();
      this->react(row, *static_cast<KeyOf<R> const*>(key));
    } else if constexpr (ReactiveRow<R>) {
      if (id > 0) this->react(row);
    }
  });
}

template <class X>
void StateAdapter<X>::doRemountSelf(Zel::Ptr<Out> const& out) {
  // The base step leaves the log, and may drop the last reference to this adapter.
  Zel::Ptr<Out> const oldLog = nboAttrLogOut();
  Zel::Ptr<X> const owner = notifier();
  AdapterBase::doRemountSelf(out);
  if (!owner) return;
  forEachRow<X>([&]<class R>(R const& row) {
    if constexpr (CollectionRow<R>) {
      for (auto const& member : R::of(*owner)) {
        Schema::childAdapterDel(lookup(*owner, row, member.fwkKey()).ptr(), oldLog);
      }
    }
    if constexpr (ChildRow<R>) Schema::childAdapterDel(read(*owner, row).ptr(), oldLog);
  });
}

template <class X>
void StateAdapter<X>::writeKey(Zel::Ptr<Out> const& out) const {
  if constexpr (ValueKeyed<X>) {
    auto const& row = std::get<0>(X::Attr::all);
    out << read(ownerOf(*this, row), row);
  } else {
    AdapterBase::writeKey(out);
  }
}

template <class X>
Zel::ZelAttr const* StateAdapter<X>::descriptorOf(Zel::AttributeId id) const {
  Zel::ZelAttr const* found = nullptr;
  visitRow<X>(id, [&]<class R>(R const& row) {
    if constexpr (ReactiveRow<R>) found = descriptor(row);
  });
  return found;
}

template <class X>
bool StateAdapter<X>::sendPending(Zel::AttributeId id) {
  bool isDone = true;
  visitRow<X>(id, [&]<class R>(R const& row) {
    if constexpr (KeyedRow<R>) {
      isDone = walk(*this, row);
    } else if constexpr (StringRow<R>) {
      isDone = this->react(row);
    } else if constexpr (ReactiveRow<R>) {
      this->react(row);
    }
  });
  return isDone;
}

template <class X>
void StateAdapter<X>::markOrSweep(Zel::AttributeId id, AttrTransactionType type) {
  visitRow<X>(id, [&]<class R>(R const& row) {
    if constexpr (KeyedRow<R> || ChildRow<R>) transact(*this, row, type);
  });
}

template <class X>
void StateAdapter<X>::receive(Received const& record, std::size_t valueOffset) {
  visitRow<X>(attributeOf(record.aid), [&]<class R>(R const& row) {
    if constexpr (ReactiveRow<R>) Schema::receive(*this, row, record, valueOffset);
  });
}

}  // namespace Schema
