// The two kinds of type object, for any class.
#pragma once

#include "Zel/registry/Module.h"

namespace Zel {

template <class T>
class ValueType : public ZelType {
 public:
  explicit ValueType(Name name) : ZelType(std::move(name), nullptr) {}
};

template <class X>
class EntityType : public ZelType {
 public:
  explicit EntityType(Name name) : ZelType(std::move(name), Entity::_fwkType()) {}

  Ptr<Entity> newEntity(Name const& name, Dir* directory) const override {
    if constexpr (std::is_same_v<decltype(&X::fwkKey), decltype(&Entity::fwkKey)>) {
      return make<X>(name);
    } else {
      return ZelType::newEntity(name, directory);
    }
  }
};

}  // namespace Zel
