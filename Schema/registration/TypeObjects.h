// The type object of a class that has a table.
#pragma once

#include "Schema/attrlog/Children.h"
#include "Schema/registration/Declaration.h"
#include "Zel/registry/TypeObjects.h"

namespace Schema {

template <class E, class Wrapper>
class EnumType : public Zel::ValueType<E, Wrapper> {
 public:
  EnumType() : Zel::ValueType<E, Wrapper>(shortName(typeName<E>())) {}
};

// Hands the registry the short name, while the declaration made from the same table keeps the full
// one.
template <class T>
class ValueType : public Zel::ValueType<T, typename T::GenericIf_> {
  using Base = Zel::ValueType<T, typename T::GenericIf_>;

 public:
  ValueType() : Base(shortName(typeName<T>())) {}

  using Base::genericIf;
  // This override would hide the base's other overloads of the name, hence the using-declaration.
  // The bool makes no difference to the result.
  Zel::Ptr<Zel::GenericIf> genericIf(Zel::GenericIf const* list, bool) const override {
    return T::GenericIf_::genericIfListConstructor(list);
  }
};

template <class X>
class EntityType : public Zel::EntityType<X, typename X::GenericIf_> {
 public:
  EntityType() : Zel::EntityType<X, typename X::GenericIf_>(shortName(typeName<X>())) {}

  void childAttrLogIs(Zel::Ptr<Zel::ZelAttr const> const& attr,
                      Zel::Ptr<Zel::PtrInterface> const& child,
                      Zel::Ptr<Zel::NboAttrLog::Out> const& out) const override {
    // A null `attr` is caught before its name is asked for. It goes to the base class, as does a
    // child that attachChild does not accept.
    if (!attr || !attachChild<X>(attr->name(), child.ptr(), out)) {
      Zel::ZelType::childAttrLogIs(attr, child, out);
    }
  }
};

}  // namespace Schema
