/*
 * Lets generic callers read, change and iterate over an entity's attributes by id, driven by the
 * rows of its class's table. attributeOp finds the row and passes the call to the perform overload
 * for that row's kind, while the iterator methods go through visitMap, which accepts only sets and
 * collections. The Announcer is among the bases, so one object both operates on the entity and
 * hears of its changes.
 */
#pragma once

#include "Schema/generic/Announcer.h"
#include "Schema/generic/AttributeOps.h"
#include "Schema/generic/MapIterator.h"
#include "Zel/generic/EntityWrapper.h"

namespace Schema {

/// The wrapper of an entity class that has a table. An id that is not in it goes to the base.
template <class X>
class ZEL_HIDDEN EntityWrapper : public X::template Reactors<Announcer<X>> {
  using Base = typename X::template Reactors<Announcer<X>>;
  using GenericIf = Zel::GenericIf;
  using Iterator = GenericIf::AttributeIteratorConst;
  using State = std::unique_ptr<GenericIf::IteratorState>;

 public:
  using Base::Base;

  static Zel::Ptr<GenericIf> genericIfListConstructor(Zel::Ptr<GenericIf const> const& list) {
    return Zel::newWrappedEntity<X>(list, keyName<X>());
  }

  Zel::ZelType* type() const override { return X::_fwkType(); }

  Zel::Ptr<GenericIf> attributeOp(GenericIf::AttributeOp const& op,
                                  Zel::Ptr<GenericIf const> const& index,
                                  Zel::Ptr<GenericIf> const& value) override {
    this->checkConst(op.opId);
    X& target = entity();
    Request const request{op.opId, index, value, this->isConst()};
    Zel::Ptr<GenericIf> result;
    // Observers that run inside perform may drop this wrapper, so once a row has matched only
    // locals are used. The base is called only if no row matched.
    if (!visitRow<X>(op.attrId, [&](auto const& row) { result = perform(target, row, request); })) {
      result = Base::attributeOp(op, index, value);
    }
    return result;
  }

  Iterator attributeIteratorConst(Zel::AttributeId id) const override {
    State state;
    bool const isOwn =
        visitMap(id, [&]<class R>(R const&, auto const& map) { state = stateAt<R>(map.begin()); });
    return isOwn ? Iterator(this, id, std::move(state)) : Base::attributeIteratorConst(id);
  }

  Iterator attributeIteratorKeyConst(Zel::AttributeId id,
                                     Zel::Ptr<GenericIf const> const& key) const override {
    State state;
    bool const isOwn = visitMap(id, [&]<class R>(R const&, auto const& map) {
      auto const wanted = unboxKey<R>(key);
      typename R::Stored::IteratorConst const position(map, wanted);
      // Only a member with exactly the wanted key counts. Otherwise the state stays null, yet
      // isOwn is true, so the base is not asked.
      if (position && position->fwkKey() == wanted) state = stateAt<R>(position);
    });
    return isOwn ? Iterator(this, id, std::move(state)) : Base::attributeIteratorKeyConst(id, key);
  }

  X const* obj() const noexcept { return static_cast<X const*>(Base::obj()); }
  X* obj() noexcept { return static_cast<X*>(Base::obj()); }

 private:
  X& entity() const { return static_cast<X&>(this->neededEntity()); }

  Zel::Ptr<GenericIf> boxedKey() const override {
    return Zel::box(obj()->fwkKey(), this->isConst());
  }

  /// Calls `visit(row, map)` for the set or collection with this id; false if there is none.
  template <class Visit>
  bool visitMap(Zel::AttributeId id, Visit const& visit) const {
    bool isMap = false;
    visitRow<X>(id, [&]<class R>(R const& row) {
      // visitRow also matches scalars and children; for those isMap stays false and the caller
      // turns to the base.
      isMap = KeyedRow<R>;
      if constexpr (KeyedRow<R>) visit(row, R::of(entity()));
    });
    return isMap;
  }

  template <KeyedRow R>
  State stateAt(typename R::Stored::IteratorConst const& position) const {
    // The MapIterator holds a Ptr to the entity, so the map stays alive even if this wrapper goes
    // first.
    return std::make_unique<MapIterator<typename R::Stored>>(entity(), position);
  }
};

}  // namespace Schema
