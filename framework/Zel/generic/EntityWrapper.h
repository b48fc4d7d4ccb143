// The wrappers of entities that need no attribute table.
#pragma once

#include "Zel/generic/Checks.h"
#include "Zel/generic/GenericIfEntity.h"

namespace Zel {

/// Makes an X from the one key in an argument list, and wraps it.
template <class X>
Ptr<GenericIf> newWrappedEntity(Ptr<GenericIf const> const& list, std::string_view keyName) {
  return box(
      make<X>(soleArgument<EntityKey<X>>(list.ptr(), keyName, X::_fwkType()->name().view())));
}

/// The wrapper of an entity class that is built from a name and has no attribute of its own.
template <class X>
class EntityWrapper final : public GenericIfEntity {
 public:
  EntityWrapper(Ptr<X> const& entity, bool isConst) : GenericIfEntity(isConst) {
    adapterIs(make<ReactorAdapter<typename X::Notifiee, GenericIfEntity>>(entity, this));
  }

  static Ptr<GenericIf> genericIfListConstructor(Ptr<GenericIf const> const& list) {
    return newWrappedEntity<X>(list, "name");
  }

  ZelType* type() const override { return X::_fwkType(); }
};

/// Wraps an entity of any class, and knows only what all entities have.
class AnyEntityWrapper final : public GenericIfEntity {
 public:
  AnyEntityWrapper(Ptr<Entity> const& entity, bool isConst) : GenericIfEntity(isConst) {
    notifierIs(entity);
  }

  ZelType* type() const override { return Entity::_fwkType(); }
  // None of the common attributes is announced, so there is no adapter to follow.
  void notifierIs(Ptr<PtrInterface const> const& notifier) override {
    GenericIf::notifierIs(notifier);
  }
};

}  // namespace Zel
