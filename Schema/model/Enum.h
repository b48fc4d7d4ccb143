// The names and conversions of an enumeration, from its table.
#pragma once

#include <array>

#include "Schema/model/Table.h"
#include "Zel/core/Strep.h"

namespace Schema {

template <class E>
struct Enumerator {
  E value;
  std::string_view name;
};

/// Specialised for each enumeration with its `typeName` and `all`, an array of Enumerator.
template <class E>
struct EnumTable;

/// The enumerator's name, or the type's name and the number if it has none.
template <class E>
Zel::String8 enumName(E value) {
  for (auto const& enumerator : EnumTable<E>::all) {
    if (enumerator.value == value) return enumerator.name;
  }
  return shortName(EnumTable<E>::typeName) + Zel::format("(%d)", static_cast<int>(value));
}

template <class E>
Zel::String8 enumText(E value) {
  return "'" + enumName(value) + "'";
}

template <class E, class Matches>
E findEnumerator(Matches const& matches) {
  for (auto const& enumerator : EnumTable<E>::all) {
    if (matches(enumerator)) return enumerator.value;
  }
  Zel::throwRangeException(shortName(EnumTable<E>::typeName));
}

template <class E>
E enumInstance(unsigned int number) {
  return findEnumerator<E>([number](Enumerator<E> const& e) { return e.value == number; });
}

template <class E>
E enumInstance(Zel::String8 const& name) {
  return findEnumerator<E>([&name](Enumerator<E> const& e) { return e.name == name.view(); });
}

template <class E>
E parseEnum(Zel::String8::IteratorConst& it, Zel::String8::IteratorConst const& end) {
  return enumInstance<E>(Zel::sequenceToValue(it, end, static_cast<Zel::String8*>(nullptr)));
}

}  // namespace Schema
