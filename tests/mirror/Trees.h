// Entity trees of all five root types: making them, changing them at random and comparing them.
// Everything here goes through the typed accessors, and none of it through the attribute tables.
#pragma once

#include <map>
#include <random>
#include <string>
#include <vector>

#include "DhcpRelay/DhcpRelay.h"
#include "OldDhcpFwd/OldDhcpFwd.h"

namespace Trees {

using EntityPtr = Zel::Ptr<Zel::Entity>;

/// The same seed gives the same numbers with every standard library.
class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}

  std::uint64_t bits() { return engine_(); }
  std::size_t below(std::size_t bound) { return bits() % bound; }
  bool oneIn(std::size_t n) { return below(n) == 0; }
  /// From 1 to `most`, with every order of magnitude about as likely as any other.
  std::size_t size(std::size_t most);
  template <class T>
  T oneOf(std::initializer_list<T> choices) {
    return choices.begin()[below(choices.size())];
  }

 private:
  std::mt19937_64 engine_;
};

struct Shape {
  /// How many different keys a set or collection draws from.
  std::size_t keys = 4;
  std::size_t longestString = 100;
};

inline constexpr std::size_t rootTypes = 5;
EntityPtr makeRoot(std::size_t type);
/// The number that makeRoot knows this type by.
std::size_t rootTypeOf(Zel::String8 const& fullTypeName);

/// The root first, then all that it owns.
std::vector<EntityPtr> entitiesOf(EntityPtr const& root);

/// Calls one mutator of the entity, which may be of any class of either model.
void change(Zel::Entity& entity, Random& random, Shape const& shape);
/// The same for the root or one of the entities that it owns.
void changeTree(EntityPtr const& root, Random& random, Shape const& shape);

/// The first difference between the trees; empty if there is none.
std::string difference(EntityPtr const& a, EntityPtr const& b);

}  // namespace Trees
