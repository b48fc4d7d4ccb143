// A class's logged attributes as plain data, for the code that does not depend on their types.
#pragma once

#include <array>
#include <span>

#include "Schema/model/Table.h"

namespace Schema {

/// One attribute that can change, and one step of a flow-out pass.
struct Step {
  enum class Kind { scalar, string, set, collection, child };

  Zel::AttributeId id = 0;
  Kind kind = Kind::scalar;
  /// Its bit in a flow-out: "has synced" for a set or collection, "is dirty" for the rest.
  std::uint32_t mask = 0;

  constexpr bool isKeyed() const { return kind == Kind::set || kind == Kind::collection; }
  constexpr bool ownsEntities() const { return kind == Kind::collection || kind == Kind::child; }
};

using Steps = std::span<Step const>;

/// A scalar of any length, which goes out in pieces.
template <class R>
concept StringRow = ScalarRow<R> && std::is_same_v<typename R::Stored, Zel::String8>;

template <ReactiveRow R>
constexpr Step stepOf(R const& row) {
  Step step{row.id, Step::Kind::scalar, 1};
  if (StringRow<R>) step.kind = Step::Kind::string;
  if (SetRow<R>) step.kind = Step::Kind::set;
  if (CollectionRow<R>) step.kind = Step::Kind::collection;
  if (ChildRow<R>) step.kind = Step::Kind::child;
  forEachRow<OwnerOf<R>>([&]<class Other>(Other const& other) {
    if (ReactiveRow<Other> && other.id <= row.id) step.mask <<= 1;
  });
  return step;
}

/// In the order of their ids.
template <class X>
inline constexpr auto stepsOf = [] {
  constexpr std::size_t count = std::apply(
      []<class... R>(R const&...) { return (std::size_t{ReactiveRow<R>} + ...); }, X::Attr::all);
  static_assert(count > 0, "a mirrored class needs an attribute that can change");
  static_assert(count < 32, "a flow-out has dirty bits for 31 attributes");
  std::array<Step, count> steps;
  std::size_t next = 0;
  forEachRow<X>([&]<class R>(R const& row) {
    if constexpr (ReactiveRow<R>) steps[next++] = stepOf(row);
  });
  return steps;
}();

/// The step with this id, or null.
constexpr Step const* findStep(Steps steps, Zel::AttributeId id) {
  for (Step const& step : steps) {
    if (step.id == id) return &step;
  }
  return nullptr;
}

/// The attribute that a record is about, whether it sets something or removes it.
constexpr Zel::AttributeId attributeOf(Zel::AttributeId recordId) {
  auto const bits = static_cast<std::uint32_t>(recordId);  // the lowest id has no negation
  return static_cast<Zel::AttributeId>(recordId < 0 ? -bits : bits);
}

}  // namespace Schema
