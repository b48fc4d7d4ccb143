// The rows of an attribute table. A row states an attribute's kind, storage, reactor, id and name;
// every mechanism in Schema/ works from that and nothing else.
#pragma once

#include <string_view>
#include <type_traits>

#include "Schema/model/Fwd.h"

namespace Schema {

enum class Kind { field, hash, key, constant, scalar, set, collection, child };

struct Row {
  constexpr Row(Zel::AttributeId rowId, std::string_view rowName) : id(rowId), name(rowName) {}

  Zel::AttributeId id;
  std::string_view name;
};

template <class MemberPointer>
struct MemberOf;
template <class Class, class T>
struct MemberOf<T Class::*> {
  using Owner = Class;
  using Type = T;
};

/// A row whose attribute lives in the data member `Field`.
template <Kind K, auto Field>
struct StoredRow : Row {
  using Row::Row;
  using Owner = typename MemberOf<decltype(Field)>::Owner;
  using Stored = typename MemberOf<decltype(Field)>::Type;

  static constexpr Kind kind = K;
  /// The storage itself: nothing is counted and nobody is told.
  static Stored& of(Owner& owner) noexcept { return owner.*Field; }
  static Stored const& of(Owner const& owner) noexcept { return owner.*Field; }
};

/// A row whose attribute can change, and is then announced through `Reactor`.
template <Kind K, auto Field, auto Reactor>
struct MutableRow : StoredRow<K, Field> {
  using StoredRow<K, Field>::StoredRow;
  static constexpr auto reactor = Reactor;
};

/// A field of a value type.
template <auto Member>
using Field = StoredRow<Kind::field, Member>;

/// The `hash()` of a value type.
struct Hash : Row {
  using Row::Row;
  static constexpr Kind kind = Kind::hash;
};

/// The value that a member entity is keyed by. It is the first row of its table.
template <auto Field>
using Key = StoredRow<Kind::key, Field>;

/// A value without storage, given by a static function.
template <auto Function>
struct Constant : Row {
  using Row::Row;
  static constexpr Kind kind = Kind::constant;
  static constexpr auto value = Function();
};

template <auto Field, auto Reactor>
using Scalar = MutableRow<Kind::scalar, Field, Reactor>;

/// Stored as a SetOf.
template <auto Field, auto Reactor>
using Set = MutableRow<Kind::set, Field, Reactor>;

/// Stored as a CollectionOf.
template <auto Field, auto Reactor>
using Collection = MutableRow<Kind::collection, Field, Reactor>;

/// Stored as a Zel::Ptr to an entity that is built from a name.
template <auto Field, auto Reactor>
using Child = MutableRow<Kind::child, Field, Reactor>;

/// Picks the reactor that takes a key from the overloads of a set's or collection's reactor.
template <class Notifiee, class KeyArg>
constexpr auto keyed(void (Notifiee::*reactor)(KeyArg)) {
  return reactor;
}

template <class R>
concept ScalarRow = (R::kind == Kind::scalar);
template <class R>
concept SetRow = (R::kind == Kind::set);
template <class R>
concept CollectionRow = (R::kind == Kind::collection);
template <class R>
concept ChildRow = (R::kind == Kind::child);
template <class R>
concept KeyedRow = SetRow<R> || CollectionRow<R>;
/// An attribute that owns entities.
template <class R>
concept OwningRow = CollectionRow<R> || ChildRow<R>;
/// An attribute that can change, and so has a reactor.
template <class R>
concept ReactiveRow = ScalarRow<R> || KeyedRow<R> || ChildRow<R>;

template <class R>
using OwnerOf = typename R::Owner;
template <class R>
using KeyOf = typename R::Stored::KeyType;
/// A collection's entity class, or the record that holds a set's key and flag.
template <class R>
using ElementOf = typename R::Stored::MemberType;

template <class Stored>
struct Owned {
  using Type = typename Stored::MemberType;
};
template <class C>
struct Owned<Zel::Ptr<C>> {
  using Type = C;
};
/// The entity class of a collection's members, or of a single child.
template <class R>
using OwnedBy = typename Owned<typename R::Stored>::Type;

}  // namespace Schema
