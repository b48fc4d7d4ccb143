// What every entity class's public header stands on, and the contract that they all share.
//
// Ownership. An entity lives as long as a Zel::Ptr to it does. It owns its members and children,
// which can outlive it and then have no parent. It does not own its observers.
//
// Operations, for an attribute foo. "Notifies" means that every observer's onFoo runs before the
// call returns, and sees the new state.
//
//   any         foo()             the value, or the map to iterate over
//   scalar      fooIs(value)      stores and notifies, unless the value is equal
//   counter     fooInc(delta)     adds, wrapping; notifies unless delta is 0; returns the sum
//   set         foo(key)          the key's flag; false if it is absent
//               fooIs(key, flag)  inserts the key or changes its flag, and notifies
//   collection  foo(key)          the member; null if it is absent
//               fooIs(key)        the member, which is made and notified if it is absent
//   both        fooDel(key or it) removes and notifies; returns the flag or the member
//               fooDelAll()       the same for each member in turn
//               newFoo(key...)    inserts and tells nobody, not even a mirror, until fooNotify(key)
//   child       fooIs(name)       the child of that name, which replaces any other
//               fooDel()          detaches the child, notifies and returns it
//               newFoo(name)      a child with this entity as its parent; it is not stored
//
// Errors. newFoo raises Zel::NameInUseException for a key that is present. An exception from an
// observer goes to that observer's onNotificationException; only if that throws too does it reach
// the caller, with the change made. Apart from std::bad_alloc, nothing else is raised.
//
// The end. A weak observer hears onZeroReferences, where a new reference still saves the entity,
// and then of each member and child that the destructor removes, where no reference to the entity
// may be kept, nor a generic wrapper or iterator, which holds one. An exception that leaves
// onNotificationException at either stage ends the process.
#pragma once

#include "Zel/core/Entity.h"
#include "Zel/core/HashMap.h"

namespace Schema {

/// The base of an entity class whose objects are members of a collection.
using Member = Zel::Chained<Zel::Entity>;

/// Maps each key that is present to a bool.
template <class Key>
using SetOf = Zel::FlagMap<Key>;

/// Owns entities of class M, one per key.
template <class M, class Key>
using CollectionOf = Zel::HashMap<M, Key, M>;

}  // namespace Schema
