// The way of a change from an entity to a wrapper's observers, at once or in a later delivery.
#pragma once

#include "Schema/model/Forwarder.h"
#include "Schema/model/Table.h"
#include "Zel/generic/Box.h"
#include "Zel/generic/GenericIfEntity.h"

namespace Schema {

/// All that is remembered of the deferred changes to one set or collection.
template <class R>
struct KeySlot {};
template <KeyedRow R>
struct KeySlot<R> {
  KeyOf<R> lastKey;
  std::uint8_t pending = 0;
};

template <class Rows>
struct KeySlots;
template <class... R>
struct KeySlots<std::tuple<R...>> : KeySlot<R>... {};

/// The part of X's wrapper that observes the entity.
template <class X>
class Announcer : public Zel::GenericIfEntity {
 public:
  class ZEL_HIDDEN GenericIf_Adapter_;

  Announcer(Zel::Ptr<X> const& entity, bool isConst) : GenericIfEntity(isConst) {
    adapterIs(GenericIf_Adapter_::GenericIf_Adapter_Is(entity, this));
  }

  /// A set or collection as a whole is never deferred.
  template <ReactiveRow R>
  void react(R const& row) {
    if (KeyedRow<R> || !zelOnAttribute(row.id, nullptr)) onAttribute(row.id);
  }

  template <KeyedRow R>
  void react(R const& row, KeyOf<R> const& key) {
    KeySlot<R>& slot = slots_;
    slot.lastKey = key;
    if (!zelOnAttribute(row.id, &slot.pending)) onAttribute(row.id, Zel::box(key, isConst()));
  }

  void handleNotification(Zel::ActivityConfig* config) override {
    Zel::ActivitySm* const sm = actsm();
    Zel::AttributeId const id = sm->pendingAttrId();
    bool const isForEach = id == Zel::PendingId::several || id == Zel::PendingId::all;
    if (isForEach) GenericIfEntity::handleNotification(config);

    bool isHandled = isForEach;
    forEachRow<X>([&]<class R>(R const& row) {
      if constexpr (ReactiveRow<R>) {
        if (isForEach) {
          redispatch(sm);
          deliver(row, id == Zel::PendingId::all);
        } else if (row.id == id) {
          isHandled = true;
          sm->pendingAttrIdIs(Zel::PendingId::none);
          deliver(row, false);
        }
      }
    });
    if (!isHandled) GenericIfEntity::handleNotification(config);
  }

 private:
  template <class R>
  void deliver(R const& row, [[maybe_unused]] bool withoutKey) {
    if constexpr (KeyedRow<R>) {
      KeySlot<R>& slot = slots_;
      int const changes = std::exchange(slot.pending, 0);
      if (changes > 1 || withoutKey) {
        onAttribute(row.id);
      } else if (changes == 1) {
        react(row, KeyOf<R>(slot.lastKey));
      }
    } else {
      react(row);
    }
  }

  KeySlots<RowsOf<X>> slots_;
};

/// Stands in the entity's list of observers on the wrapper's behalf.
template <class X>
class Announcer<X>::GenericIf_Adapter_ final
    : public X::template Reactors<Forwarder<X, Announcer>> {
  using Base = typename X::template Reactors<Forwarder<X, Announcer>>;

 public:
  using Base::Base;

  static Zel::Ptr<GenericIf_Adapter_> GenericIf_Adapter_Is(Zel::Ptr<X> const& entity,
                                                           Zel::Ptr<Announcer> const& wrapper) {
    return Zel::make<GenericIf_Adapter_>(entity, wrapper);
  }
};

}  // namespace Schema
