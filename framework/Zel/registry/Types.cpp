// The framework's own types.
#include "Zel/registry/TypeObjects.h"

namespace Zel {
namespace {

// The full name of each built-in type.
template <class T>
constexpr std::string_view builtinName{};
template <>
constexpr std::string_view builtinName<bool> = "Zel::Bool";
template <>
constexpr std::string_view builtinName<unsigned char> = "Zel::U8";
template <>
constexpr std::string_view builtinName<unsigned int> = "Zel::U32";
template <>
constexpr std::string_view builtinName<unsigned long long> = "Zel::U64";
template <>
constexpr std::string_view builtinName<double> = "Zel::Double";
template <>
constexpr std::string_view builtinName<String8> = "Zel::String";

template <class T>
TypeDecl builtinDecl() {
  // The same constant gives Builtin its short name, so the description and the type object cannot
  // drift apart.
  return typeDecl<T>(TypeKind::value, builtinName<T>);
}

// Derived entity types receive copies of these attributes when they are declared, so an addition
// here reaches them all.
TypeDecl entityBaseDecl() {
  TypeDecl decl = typeDecl<Entity>(TypeKind::abstract, "Zel::Entity");
  decl.attrs = {commonAttrDecl(AttrKind::key, AttrId::name, typeOf<Name>),
                commonAttrDecl(AttrKind::computed, AttrId::parent, typeOf<Entity>),
                commonAttrDecl(AttrKind::computed, AttrId::fullName, typeOf<String8>)};
  return decl;
}

// The order matters: Name and String8 stand before Entity, whose attributes use them, and
// PtrInterface stands before Entity as its base.
std::vector<TypeDecl> describe() {
  return {builtinDecl<bool>(),
          builtinDecl<unsigned char>(),
          builtinDecl<unsigned int>(),
          builtinDecl<unsigned long long>(),
          builtinDecl<double>(),
          builtinDecl<String8>(),
          typeDecl<Name>(TypeKind::value, "Zel::Name"),
          typeDecl<GenericIf::List>(TypeKind::value, "Zel::List"),
          typeDecl<PtrInterface>(TypeKind::abstract, "Zel::PtrInterface"),
          entityBaseDecl()};
}

// Needs no constructor at run time, so an accessor may be called from another initialiser before
// this file's own would have run.
constinit Module types(describe);

void declare() { types.declare(); }
// Runs when the library is loaded, or before main() in a program. If no accessor has been called
// by then, the first one it reaches triggers the declaration.
[[gnu::constructor]] void start() { types.start(); }

// Overrides no genericIf(), so trying to make a wrapper through it raises InternalException.
struct PtrInterfaceType final : ZelType {
  PtrInterfaceType() : ZelType("PtrInterface", nullptr) {}
};

struct EntityBaseType final : ZelType {
  // Makes the base on demand. The module makes its objects alphabetically, so Entity is reached
  // before PtrInterface, yet PtrInterface's object is finished first.
  EntityBaseType() : ZelType("Entity", PtrInterface::_fwkType()) {}

  using ZelType::genericIf;
  Ptr<GenericIf> genericIf(String8 const& text, bool isConst) const override {
    return make<AnyEntityWrapper>(strepToValue<Ptr<Entity>>(text), isConst);
  }
  Ptr<GenericIf> genericIf_(PtrInterface* object, bool isConst) const override {
    // The concrete class is unknown here, so the wrapper is the one for any entity. Null, or an
    // object that is no entity, gives a wrapper without one.
    return make<AnyEntityWrapper>(dynamic_cast<Entity*>(object), isConst);
  }
};

// Leaves out the conversion from text, because a list's text does not tell its elements' types;
// the base raises InternalException instead.
struct ListType final : ZelType {
  ListType() : ZelType("List", nullptr) {}

  using ZelType::genericIf;
  Ptr<GenericIf> genericIf(void const* list, bool isConst) const override {
    using List = GenericIf::List;
    return GenericIf::List_::GenericIf_Is(list ? *static_cast<List const*>(list) : List(), isConst);
  }
};

}  // namespace

template <class T>
ZelType* Builtin<T>::_fwkType() {
  // The object needs the short name because handleType() puts the namespace in front. Given
  // Zel::Bool, it would end up as Zel::Zel::Bool.
  constexpr std::string_view name = shortName(builtinName<T>);
  return typeObject<ValueType<T>>(declare, name);
}
// The template's body is visible only here, so each built-in type needs its own instantiation, as
// well as a name and an entry in describe().
template struct Builtin<bool>;
template struct Builtin<unsigned char>;
template struct Builtin<unsigned int>;
template struct Builtin<unsigned long long>;
template struct Builtin<double>;
template struct Builtin<String8>;

// The first call to any accessor below declares the whole module. Meanwhile makeTypeObjects()
// calls the same accessor again; that inner call makes the object, and the outer one finds it.
ZelType* Name::_fwkType() { return typeObject<ValueType<Name>>(declare, "Name"); }
ZelType* GenericIf::List::_fwkType() { return typeObject<ListType>(declare); }
ZelType* PtrInterface::_fwkType() { return typeObject<PtrInterfaceType>(declare); }
ZelType* Entity::_fwkType() { return typeObject<EntityBaseType>(declare); }

}  // namespace Zel
