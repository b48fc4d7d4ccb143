// What each operation code does to each kind of attribute.
#pragma once

#include "Schema/model/Entity.h"
#include "Zel/generic/Checks.h"

namespace Schema {

/// One call of attributeOp. An observer may drop the wrapper meanwhile, so its flag is copied here.
struct Request {
  Zel::OpId opId;
  // Index and value are borrowed from the caller of attributeOp, so a Request must not outlive
  // that call.
  Zel::Ptr<Zel::GenericIf const> const& index;
  Zel::Ptr<Zel::GenericIf> const& value;
  bool isConst;

  // Boxes with the copied flag, so a member or child reached through a const wrapper is itself
  // boxed as const.
  template <class T>
  Zel::Ptr<Zel::GenericIf> answer(T const& result) const {
    return Zel::box(result, isConst);
  }
  [[noreturn]] void refuse(Row const& row) const {
    Zel::GenericIf::throwOpNotSupportedException(row.name, opId, false);
  }
};

/// The key that an index holds.
template <KeyedRow R>
KeyOf<R> unboxKey(Zel::Ptr<Zel::GenericIf const> const& index) {
  if constexpr (SetRow<R>) {
    return Zel::unbox<KeyOf<R>>(index, "zel_index");
  } else {
    return Zel::unbox<KeyOf<R>>(index, keyName<ElementOf<R>>());
  }
}

/// A key or a constant.
template <class X, class R>
requires(!ReactiveRow<R>) Zel::Ptr<Zel::GenericIf> perform(X& entity, R const& row,
                                                           Request const& request) {
  Zel::needPlainRead(request.opId, request.index, row.name);
  if constexpr (R::kind == Kind::constant) {
    return request.answer(R::value);
  } else {
    return request.answer(read(entity, row));
  }
}

template <ScalarRow R>
Zel::Ptr<Zel::GenericIf> perform(OwnerOf<R>& entity, R const& row, Request const& request) {
  Zel::needNoIndex(request.index, row.name);
  switch (request.opId) {
    case Zel::OpId::read:
      return request.answer(read(entity, row));
    case Zel::OpId::write:
      // Unboxing comes first, so a value that fails to convert leaves the attribute as it was. An
      // equal value, say 5 over 5, notifies nobody.
      assign(entity, row, Zel::unbox<typename R::Stored>(request.value, row.name));
      return nullptr;
    default:
      request.refuse(row);
  }
}

// For a set the index is the key and the value is its flag, so the same write inserts a key or
// changes the flag of one that is present.
template <SetRow R>
Zel::Ptr<Zel::GenericIf> insert(OwnerOf<R>& entity, R const& row, Request const& request) {
  auto const key = unboxKey<R>(request.index);
  memberIs(entity, row, key, Zel::unbox<bool>(request.value, row.name));
  return nullptr;
}

// For a collection the key arrives in the value and the index must be empty. A key already present
// yields its existing member, with no notification.
template <CollectionRow R>
Zel::Ptr<Zel::GenericIf> insert(OwnerOf<R>& entity, R const& row, Request const& request) {
  Zel::needNoIndex(request.index, row.name);
  auto const key =
      Zel::soleArgument<KeyOf<R>>(request.value.ptr(), keyName<ElementOf<R>>(), row.name);
  return request.answer(memberIs(entity, row, key));
}

template <KeyedRow R>
Zel::Ptr<Zel::GenericIf> perform(OwnerOf<R>& entity, R const& row, Request const& request) {
  switch (request.opId) {
    case Zel::OpId::read:
      // A set's read gives the flag, not presence: for a key stored with false, read answers false
      // but has answers true.
      return request.answer(lookup(entity, row, unboxKey<R>(request.index)));
    case Zel::OpId::size:
      return request.answer(R::of(entity).size());
    case Zel::OpId::version:
      return request.answer(R::of(entity).version());
    case Zel::OpId::has:
      return request.answer(R::of(entity)[unboxKey<R>(request.index)] != nullptr);
    case Zel::OpId::write:
      return insert(entity, row, request);
    case Zel::OpId::del:
      // For a set, false means that the key was absent or was stored with false. A collection
      // answers with the detached member, or null.
      return request.answer(memberDel(entity, row, unboxKey<R>(request.index)));
    default:
      request.refuse(row);
  }
}

template <ChildRow R>
Zel::Ptr<Zel::GenericIf> perform(OwnerOf<R>& entity, R const& row, Request const& request) {
  Zel::needNoIndex(request.index, row.name);
  switch (request.opId) {
    case Zel::OpId::read:
      return request.answer(read(entity, row));
    case Zel::OpId::write: {
      auto const name = Zel::soleArgument<Zel::Name>(request.value.ptr(), "name", row.name);
      // While a child "a" is stored, writing "a" returns that same child unannounced; writing "b"
      // detaches it and stores a new one.
      return request.answer(childIs(entity, row, name));
    }
    case Zel::OpId::del:
      return request.answer(childDel(entity, row));
    default:
      request.refuse(row);
  }
}

}  // namespace Schema
