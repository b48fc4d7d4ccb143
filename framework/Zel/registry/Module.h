// How a library makes its types known. It describes them as plain data, and a Module does the rest.
#pragma once

#include <string_view>
#include <vector>

#include "Zel/registry/ZelType.h"

namespace Zel {

using TypeAccessor = ZelType* (*)();

/// What decides an attribute's flags.
enum class AttrKind {
  key,       ///< Fixed at construction: a value's field, or the key of an entity.
  computed,  ///< Worked out when it is read, like a value's hash.
  enumerator,
  logMarker,
  scalar,
  constant,
  set,
  collection,
  child,
  memberKey,
};

struct AttrDecl {
  AttrKind kind;
  AttributeId id;
  std::string_view name;
  TypeAccessor type;
  /// Of a set's or collection's key, or of the name that a child is built from.
  TypeAccessor keyType = nullptr;
  std::string_view keyName{};
  bool isDefaultCollection = false;
  /// Where to keep the descriptor once the module has started, if anywhere.
  ZelAttr const** cache = nullptr;
};

/// An attribute that every entity has.
inline AttrDecl commonAttrDecl(AttrKind kind, AttributeId id, TypeAccessor type) {
  return {kind, id, commonAttributeName(id), type};
}

struct ArgDecl {
  std::string_view name;
  TypeAccessor type;
};

enum class TypeKind { value, enumeration, entity, abstract };

struct TypeDecl {
  TypeKind kind;
  std::string_view fullName;
  TypeAccessor type;
  unsigned int size;
  std::vector<ArgDecl> constructorArgs{};
  /// Without the inherited ones.
  std::vector<AttrDecl> attrs{};
};

/// A type without constructor arguments or attributes; the caller may add them.
template <class T>
TypeDecl typeDecl(TypeKind kind, std::string_view fullName) {
  return {kind, fullName, typeOf<T>, sizeof(T)};
}

/// An entity type, with the marker that all of them have.
template <class X>
TypeDecl entityDecl(std::string_view fullName, ArgDecl key) {
  TypeDecl decl = typeDecl<X>(TypeKind::entity, fullName);
  decl.constructorArgs = {key};
  decl.attrs = {commonAttrDecl(AttrKind::logMarker, AttrId::hasAttrLogInterface, typeOf<bool>)};
  return decl;
}

/// The types of one namespace. A Module is constant-initialised, so it works however early it is
/// called. Whatever a step raises reaches the caller, and the remaining steps are not run.
class ZEL_EXPORT Module {
 public:
  /// `describe` lists the types in the order of their declaration.
  constexpr explicit Module(std::vector<TypeDecl> (*describe)()) noexcept : describe_(describe) {}

  /// Makes every type object and declares every type, the first time that it is called while the
  /// introspection reactor is ready. Any other call does nothing.
  void declare();
  /// Enters every type under its full name and fills the descriptor caches. Call it once, at load.
  void start() const;

 private:
  std::vector<TypeDecl> (*describe_)();
  bool isDeclared_ = false;
};

/// The body of a `_fwkType()`. `declareModule` calls the accessor back, which is when the object is
/// usually made.
template <class TypeObject, class... Args>
ZelType* typeObject(void (*declareModule)(), Args... args) {
  static constinit ZelType* object = nullptr;
  if (object) [[likely]] {
    return object;
  }
  declareModule();
  if (object) return object;

  Ptr<ZelType> const made = make<TypeObject>(args...);
  object = made.ptr();
  object->referencesLeak();
  if (ZelType* const base = object->baseType()) base->derivedTypeQEnq(made);
  return object;
}

}  // namespace Zel
