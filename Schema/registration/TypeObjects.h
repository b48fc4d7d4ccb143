// The type object of a class that has a table.
#pragma once

#include "Schema/registration/Declaration.h"
#include "Zel/registry/TypeObjects.h"

namespace Schema {

template <class E>
class EnumType : public Zel::ValueType<E> {
 public:
  EnumType() : Zel::ValueType<E>(shortName(typeName<E>())) {}
};

template <class T>
class ValueType : public Zel::ValueType<T> {
 public:
  ValueType() : Zel::ValueType<T>(shortName(typeName<T>())) {}
};

template <class X>
class EntityType : public Zel::EntityType<X> {
 public:
  EntityType() : Zel::EntityType<X>(shortName(typeName<X>())) {}
};

}  // namespace Schema
