// Turns a class's table into what the registry is told about it.
#pragma once

#include "Schema/model/Enum.h"
#include "Schema/registration/Descriptor.h"
#include "Zel/registry/Module.h"

namespace Schema {

template <class T>
constexpr std::string_view typeName() {
  // An enumeration cannot hold a nested Attr, so its name comes from its EnumTable.
  if constexpr (std::is_enum_v<T>) {
    return EnumTable<T>::typeName;
  } else {
    return T::Attr::typeName;
  }
}

// Picks the declaration from the row's type at compile time. The rows that own or refer to
// something are tested before the last branch, which takes whatever is left as a scalar or a key.
template <class R>
Zel::AttrDecl attrDecl(R const& row) {
  using enum Zel::AttrKind;
  using Zel::typeOf;
  if constexpr (R::kind == Kind::hash) {
    return {computed, row.id, row.name, typeOf<std::uint32_t>};
  } else if constexpr (R::kind == Kind::constant) {
    return {constant, row.id, row.name, typeOf<std::remove_const_t<decltype(R::value)>>};
  } else if constexpr (SetRow<R>) {
    // The value of a set is a bool for each key, not an element type.
    return {set, row.id, row.name, typeOf<bool>, typeOf<KeyOf<R>>};
  } else if constexpr (CollectionRow<R>) {
    using M = ElementOf<R>;
    return {collection, row.id, row.name, typeOf<M>, typeOf<KeyOf<R>>, keyName<M>()};
  } else if constexpr (ChildRow<R>) {
    return {child, row.id, row.name, typeOf<OwnedBy<R>>, typeOf<Zel::Name>, "name"};
  } else {
    using Value = std::remove_const_t<typename R::Stored>;
    return {ScalarRow<R> ? scalar : key, row.id, row.name, typeOf<Value>};
  }
}

template <class E>
Zel::TypeDecl enumDecl() {
  Zel::TypeDecl decl = Zel::typeDecl<E>(Zel::TypeKind::enumeration, typeName<E>());
  for (Enumerator<E> const& enumerator : EnumTable<E>::all) {
    // The id is the enumerator's own value, so the rule that ids count up does not apply here.
    auto const id = static_cast<Zel::AttributeId>(enumerator.value);
    decl.attrs.push_back({Zel::AttrKind::enumerator, id, enumerator.name, decl.type});
  }
  return decl;
}

template <class T>
Zel::TypeDecl valueDecl() {
  Zel::TypeDecl decl = Zel::typeDecl<T>(Zel::TypeKind::value, typeName<T>());
  forEachRow<T>([&decl]<class R>(R const& row) {
    // The reference holds only until the next emplace_back, which may move the elements, so it is
    // used up within this visit.
    Zel::AttrDecl const& attr = decl.attrs.emplace_back(attrDecl(row));
    // Only fields become constructor arguments, in the order of the table; a hash or a constant is
    // declared as an attribute and nothing more.
    if (R::kind == Kind::field) decl.constructorArgs.push_back({attr.name, attr.type});
  });
  return decl;
}

template <class X>
Zel::TypeDecl entityDecl() {
  Zel::TypeAccessor const keyType = Zel::typeOf<EntityKey<X>>;
  Zel::TypeDecl decl = Zel::entityDecl<X>(typeName<X>(), {keyName<X>(), keyType});
  forEachRow<X>([&decl]<class R>(R const& row) {
    [[maybe_unused]] Zel::AttrDecl& attr = decl.attrs.emplace_back(attrDecl(row));
    // Hands over the address of the variable, not its value, which is still null at first.
    // `descriptor` reads the same variable later.
    if constexpr (ReactiveRow<R>) attr.cache = &cachedDescriptor<R>;
    if constexpr (requires { X::Attr::defaultCollection; }) {
      // Compared by id, since two rows may be of different types.
      attr.isDefaultCollection = row.id == X::Attr::defaultCollection.id;
    }
  });
  // A member has one attribute more than its table: its key, under the framework's id and with the
  // type of the entity's key.
  if (std::is_base_of_v<Member, X>) {
    decl.attrs.push_back({Zel::AttrKind::memberKey, Zel::AttrId::fwkKey, "fwkKey", keyType});
  }
  return decl;
}

template <class T>
Zel::TypeDecl typeDecl() {
  // The enumeration comes first and the value type last, as the fallback: a class that is neither
  // an enumeration nor an entity needs a table that valueDecl can walk.
  if constexpr (std::is_enum_v<T>) {
    return enumDecl<T>();
  } else if constexpr (std::is_base_of_v<Zel::Entity, T>) {
    return entityDecl<T>();
  } else {
    return valueDecl<T>();
  }
}

/// The types of a module, in the order of their declaration.
template <class... Types>
struct TypeList {
  // In the order of declaration; NameSection walks it backwards.
  static constexpr std::array<std::string_view, sizeof...(Types)> names{typeName<Types>()...};
  static std::vector<Zel::TypeDecl> describe() { return {typeDecl<Types>()...}; }
};

}  // namespace Schema
