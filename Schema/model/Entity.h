// Every operation on an entity's attributes, once, over the rows of its table.
//
// A mutator stores and counts before it notifies, and does not touch its entity afterwards: a
// reactor may have dropped the last reference to it.
#pragma once

#include "Schema/model/Table.h"

namespace Schema {

/// Calls the attribute's reactor, with the key if it takes one, on every observer.
template <ReactiveRow R, class... Key>
void notify(OwnerOf<R> const& owner, R const& row, Key const&... key) {
  static_assert(isOneOf<R, RowsOf<OwnerOf<R>>>, "this row is missing from Attr::all");
  owner.notifyAll(row.id, [&](Zel::Entity::NotifieeConst& notifiee) {
    (static_cast<typename OwnerOf<R>::NotifieeConst&>(notifiee).*R::reactor)(key...);
  });
}

/// Reads an attribute the way its accessor does.
template <class R>
typename R::Stored const& read(OwnerOf<R> const& owner, R const&) noexcept {
  owner.touchCountInc();
  return R::of(owner);
}

// Scalars and counters

template <ScalarRow R>
void assign(OwnerOf<R>& owner, R const& row, typename R::Stored const& value) {
  if (R::of(owner) == value) return;
  R::of(owner) = value;
  owner.changeCountInc();
  notify(owner, row);
}

/// Adds to a counter, wrapping in its own width, and returns the sum.
template <ScalarRow R>
typename R::Stored increment(OwnerOf<R>& owner, R const& row, typename R::Stored delta) {
  auto const sum = static_cast<typename R::Stored>(read(owner, row) + delta);
  R::of(owner) = sum;
  if (delta != 0) notify(owner, row);
  return sum;
}

template <ScalarRow R>
typename R::Stored decrement(OwnerOf<R>& owner, R const& row, typename R::Stored delta) {
  return increment(owner, row, static_cast<typename R::Stored>(-delta));
}

// Sets

template <SetRow R>
bool lookup(OwnerOf<R> const& owner, R const& row, KeyOf<R> const& key) noexcept {
  auto const* const member = read(owner, row)[key];
  return member && member->value();
}

template <SetRow R>
Zel::Ptr<ElementOf<R>> newMember(OwnerOf<R>& owner, R const&, KeyOf<R> const& key, bool flag) {
  return Zel::newFlag(R::of(owner), key, flag);
}

template <SetRow R>
void memberIs(OwnerOf<R>& owner, R const& row, KeyOf<R> const& key, bool flag) {
  Zel::Ptr<ElementOf<R>> member = R::of(owner)[key];
  if (!member) {
    member = newMember(owner, row, key, flag);
  } else if (member->value() != flag) {
    member->valueIs(flag);
  } else {
    return;
  }
  owner.changeCountInc();
  notify(owner, row, member->key());
}

// Collections

template <CollectionRow R>
Zel::Ptr<ElementOf<R>> lookup(OwnerOf<R> const& owner, R const& row, KeyOf<R> const& key) noexcept {
  return read(owner, row)[key];
}

template <CollectionRow R>
Zel::Ptr<ElementOf<R>> newMember(OwnerOf<R>& owner, R const& row, KeyOf<R> const& key) {
  auto member = Zel::make<ElementOf<R>>(key);
  member->parentAttrIdIs(row.id);
  // Setting the parent can run out of memory, so the member is linked last.
  member->parentIs(&owner);
  R::of(owner).newMemberG(member);
  return member;
}

template <CollectionRow R>
Zel::ValidPtr<ElementOf<R>> memberIs(OwnerOf<R>& owner, R const& row, KeyOf<R> const& key) {
  Zel::Ptr<ElementOf<R>> member = R::of(owner)[key];
  bool const isNew = !member;
  if (isNew) member = newMember(owner, row, key);
  owner.changeCountInc();
  if (isNew) notify(owner, row, member->fwkKey());
  return member;
}

// Removal from sets and collections. A set answers with the flag that the member had, a collection
// with the member; false or null if there was none.

template <KeyedRow R>
auto removeMember(OwnerOf<R>& owner, R const& row, Zel::Ptr<ElementOf<R>> member) {
  if (R::of(owner).deleteMember(member)) {
    owner.changeCountInc();
    if constexpr (CollectionRow<R>) member->parentIs(nullptr);
    notify(owner, row, member->fwkKey());
  } else {
    member = nullptr;
  }
  if constexpr (CollectionRow<R>) {
    return member;
  } else {
    return member && member->value();
  }
}

template <KeyedRow R>
auto memberDel(OwnerOf<R>& owner, R const& row, KeyOf<R> const& key) {
  return removeMember(owner, row, R::of(owner)[key]);
}

template <KeyedRow R>
auto memberDel(OwnerOf<R>& owner, R const& row, typename R::Stored::Iterator const& it) {
  return removeMember(owner, row, it.ptr());
}

template <KeyedRow R>
void memberDelAll(OwnerOf<R>& owner, R const& row) {
  Zel::Ptr<Zel::Entity> const hold(&owner);
  for (auto it = R::of(owner).begin(); it; ++it) memberDel(owner, row, it);
}

// Single children

template <ChildRow R>
Zel::Ptr<OwnedBy<R>> newChild(OwnerOf<R>& owner, R const& row, Zel::Name const& name) {
  auto child = Zel::make<OwnedBy<R>>(name);
  child->parentAttrIdIs(row.id);
  child->parentIs(&owner);
  return child;
}

template <ChildRow R>
Zel::ValidPtr<OwnedBy<R>> childIs(OwnerOf<R>& owner, R const& row, Zel::Name const& name) {
  // Held to the end, so that its destruction runs no observer before the change is announced.
  auto const old = R::of(owner);
  if (old && old->name() == name) {
    owner.changeCountInc();
    return old;
  }
  auto child = newChild(owner, row, name);  // first: if this fails, the old child stays as it is
  R::of(owner) = child;
  if (old) {
    owner.changeCountInc();
    old->parentIs(nullptr);
  }
  owner.changeCountInc();
  notify(owner, row);
  return child;
}

template <ChildRow R>
Zel::Ptr<OwnedBy<R>> childDel(OwnerOf<R>& owner, R const& row) {
  auto old = std::exchange(R::of(owner), nullptr);
  if (!old) return nullptr;
  owner.changeCountInc();
  old->parentIs(nullptr);
  notify(owner, row);
  return old;
}

// The entity as a whole

template <class X>
Zel::String8 attributeString(X const& entity, Zel::AttributeId id) {
  Zel::String8 name;
  bool const isOwn = visitRow<X>(id, [&name](Row const& row) { name = row.name; });
  return isOwn ? name : entity.Zel::Entity::attributeString(id);
}

/// The destructor's work: observers hear of every entity that is lost. Sets go silently.
template <class X>
void releaseChildren(X& entity) {
  forEachRow<X>([&entity]<class R>(R const& row) {
    if constexpr (CollectionRow<R>) memberDelAll(entity, row);
    if constexpr (ChildRow<R>) childDel(entity, row);
  });
}

}  // namespace Schema
