// The two kinds of type object, for any class.
#pragma once

#include "Zel/attrlog/In.h"
#include "Zel/generic/EntityText.h"
#include "Zel/generic/EntityWrapper.h"
#include "Zel/generic/ValueWrapper.h"
#include "Zel/registry/Module.h"

namespace Zel {

// The type object of a value class. Its wrappers hold a copy of the value, made either from an
// object in memory or from text.
template <class T, class Wrapper = ValueWrapper<T>>
class ValueType : public ZelType {
 public:
  explicit ValueType(Name name) : ZelType(std::move(name), nullptr) {}

  using ZelType::genericIf;
  Ptr<GenericIf> genericIf(void const* value, bool isConst) const override {
    // Null stands for a default-constructed value, so T needs a default constructor.
    return Wrapper::GenericIf_Is(value ? *static_cast<T const*>(value) : T(), isConst);
  }
  Ptr<GenericIf> genericIf(String8 const& text, bool isConst) const override {
    return Wrapper::GenericIf_Is(strepToValue<T>(text), isConst);
  }
};

// The type object of an entity class. Its wrappers refer to an existing entity or are built from
// an argument list; newEntity() makes the entity itself.
template <class X, class Wrapper = EntityWrapper<X>>
class EntityType : public ZelType {
 public:
  // Asking for Entity's type object here makes sure that the base exists before any type derived
  // from it.
  explicit EntityType(Name name) : ZelType(std::move(name), Entity::_fwkType()) {}

  Ptr<Entity> newEntity(Name const& name, Dir* directory) const override {
    // Only a class whose key is a Name can be made from a bare name. For any other key the base
    // raises InternalException.
    if constexpr (std::is_same_v<EntityKey<X>, Name>) {
      return make<X>(name);
    } else {
      return ZelType::newEntity(name, directory);
    }
  }
  Ptr<Entity> newEntity(Ptr<NboAttrLog::In> const& in, Zel_BitSet, unsigned int,
                        PtrInterface*) const override {
    // Takes the key as the next item of the log, so the log must be positioned at it. The
    // remaining arguments play no part.
    return make<X>(ValidPtr(in)->template next<EntityKey<X>>());
  }

  using ZelType::genericIf;
  Ptr<GenericIf> genericIf(GenericIf const* list, bool) const override {
    return Wrapper::genericIfListConstructor(list);
  }
  Ptr<GenericIf> genericIf(String8 const& text, bool isConst) const override {
    return make<Wrapper>(strepToValue<Ptr<X>>(text), isConst);
  }
  Ptr<GenericIf> genericIf_(PtrInterface* object, bool isConst) const override {
    // An object of another class, or null, casts to null, and the wrapper then holds no entity.
    return make<Wrapper>(dynamic_cast<X*>(object), isConst);
  }
};

}  // namespace Zel
