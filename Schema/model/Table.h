// Walking and searching a class's table, `X::Attr::all`.
//
// A table also has `typeName`, the class's full name, and may name its `defaultCollection`.
#pragma once

#include <tuple>

#include "Schema/model/Row.h"

namespace Schema {

template <class X>
using RowsOf = std::remove_const_t<decltype(X::Attr::all)>;

using Zel::EntityKey;
using Zel::shortName;

template <class X>
constexpr bool hasConsecutiveIds() {
  constexpr Zel::AttributeId firstFieldId = 2;
  Zel::AttributeId id = std::is_base_of_v<Zel::Entity, X> ? Zel::AttrId::firstOwn : firstFieldId;
  return std::apply([&id](auto const&... row) { return ((row.id == id++) && ...); }, X::Attr::all);
}

/// Calls `visit(row)` for every row, in the order of the ids.
template <class X, class Visit>
constexpr void forEachRow(Visit&& visit) {
  static_assert(hasConsecutiveIds<X>(),
                "ids must count up by one in the order of Attr::all, from 258 (a value type: 2)");
  std::apply([&visit](auto const&... row) { (visit(row), ...); }, X::Attr::all);
}

/// The same for the fields of a value type.
template <class T, class Visit>
constexpr void forEachField(Visit&& visit) {
  forEachRow<T>([&visit]<class R>(R const& row) {
    if constexpr (R::kind == Kind::field) visit(row);
  });
}

/// Calls `visit(row)` for the row with this id; false if there is none.
template <class X, class Visit>
constexpr bool visitRow(Zel::AttributeId id, Visit&& visit) {
  return std::apply(
      [&](auto const&... row) { return ((row.id == id && (visit(row), true)) || ...); },
      X::Attr::all);
}

template <class R, class Rows>
inline constexpr bool isOneOf = false;
template <class R, class... Rows>
inline constexpr bool isOneOf<R, std::tuple<Rows...>> = (std::is_same_v<R, Rows> || ...);

/// An entity class that is keyed by a value and not by its name.
template <class X>
concept ValueKeyed = (std::tuple_element_t<0, RowsOf<X>>::kind == Kind::key);

template <class X>
constexpr std::string_view keyName() {
  return ValueKeyed<X> ? std::get<0>(X::Attr::all).name : "name";
}

}  // namespace Schema
