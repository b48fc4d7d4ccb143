/*
 * Turns a module's plain descriptions into live type objects. Module::declare() first makes all
 * the objects, then opens the namespaces and passes each type with its attributes to the
 * introspection reactor. Module::start() afterwards enters the types under their full names and
 * fills the descriptor caches. Both call describe_() afresh, so it must give the same description
 * each time.
 */
#include "Zel/registry/Module.h"

#include <algorithm>

#include "Zel/core/ScopeExit.h"
#include "Zel/registry/IntrospectionReactor.h"

namespace Zel {
namespace {

struct KindFlags {
  ZelAttr::AttrFlags words;
  unsigned int introspection;
};

// There is no default case, so a value outside the enumeration falls through to the exception.
KindFlags flagsOf(AttrKind kind) {
  // clang-format off
  switch (kind) {
    case AttrKind::key:        return {{0x0220109, 0x40000400}, 0x02};
    case AttrKind::computed:   return {{0x0220001, 0x00000400}, 0x00};
    case AttrKind::enumerator: return {{0x0020001, 0x40200400}, 0x00};
    case AttrKind::logMarker:  return {{0x0022001, 0x00000400}, 0x08};
    case AttrKind::scalar:     return {{0x0220143, 0x01000400}, 0x02};
    case AttrKind::constant:   return {{0x0220001, 0x40000410}, 0x00};
    case AttrKind::set:        return {{0x1a20143, 0x01000400}, 0x02};
    case AttrKind::collection: return {{0x9a20143, 0x11000400}, 0x22};
    case AttrKind::child:      return {{0x8220143, 0x11000400}, 0x02};
    case AttrKind::memberKey:  return {{0x0200001, 0x00000400}, 0x00};
  }
  // clang-format on
  throwInternalException("unknown kind of attribute");
}

unsigned int introspectionFlagsOf(AttrDecl const& decl) {
  constexpr unsigned int defaultCollectionBit = 0x01;
  // A default collection gets 0x22 | 0x01 = 0x23, which is within the 0x3f that
  // ZelAttrIntrospectionFlags accepts.
  return flagsOf(decl.kind).introspection | (decl.isDefaultCollection ? defaultCollectionBit : 0);
}

Ptr<ZelAttr> newOwningAttr(ZelType const& owner, AttrDecl const& decl) {
  bool const isCollection = decl.kind == AttrKind::collection;
  ZelTypeAttr& attrs = *owner.type_Attr();
  // An inherited descriptor may already hold this name, and attrIs() would raise
  // NameInUseException if it stayed in the set.
  attrs.attrDel(decl.name);
  // Null if the owner has no attribute with the key's name.
  Ptr<ZelAttr> const key = isCollection ? attrs.attr(decl.keyName) : nullptr;
  auto attr = attrs.attrIs(decl.name, decl.type(), key.ptr(), flagsOf(decl.kind).words, decl.id);

  if (isCollection) attr->keyTypeIs(decl.keyType());
  attr->argNameIs(decl.keyName);
  // keyType is called without a check here, so both a collection and a child must supply it.
  attr->argTypeNameIs(decl.keyType()->fullTypeName());
  if (isCollection) {
    attr->keyNameIs(decl.keyName);
    attr->argIndexIs(0);
  }
  attr->introspectionFlagsIs(introspectionFlagsOf(decl));
  return attr;
}

void declareAttr(IntrospectionReactor& reactor, ZelType& owner, AttrDecl const& decl) {
  if (decl.kind == AttrKind::collection || decl.kind == AttrKind::child) {
    reactor.appendAttr(owner, newOwningAttr(owner, decl));
  } else {
    reactor.defNoninstantiatingAttr(&owner, decl.name, decl.type(),
                                    decl.keyType ? decl.keyType() : nullptr,
                                    flagsOf(decl.kind).words, introspectionFlagsOf(decl), decl.id);
  }
}

void declareType(IntrospectionReactor& reactor, TypeDecl const& decl) {
  ZelType& type = *decl.type();
  reactor.handleType(&type, type.baseType());
  // Set up only after handleType() has succeeded, so it closes a scope that is really open, even
  // if a step below throws.
  ScopeExit const closeScope([&reactor] { reactor.handleScopeExit(); });

  type.sizeIs(decl.size);
  type.isValueIs(decl.kind == TypeKind::value || decl.kind == TypeKind::enumeration);
  type.isEnumTypeIs(decl.kind == TypeKind::enumeration);
  type.isEntityIs(decl.kind == TypeKind::entity);
  type.hasGenericIfSupportIs(decl.kind != TypeKind::abstract);
  for (ArgDecl const& arg : decl.constructorArgs) {
    type.constructorArgNameQEnq(arg.name);
    // A type bears its short name until handleType() qualifies it, and the name is taken as it
    // stands now. An argument's type therefore has to be declared before this one.
    type.constructorArgTypeQEnq(arg.type()->fullTypeName());
  }

  if (ZelType const* const base = type.baseType()) {
    // Inherited attributes come first in the queue, so an entity type starts with the three of
    // Entity. The base must have been declared by now, or its queue would still be empty.
    for (auto const& attr : base->attributeQ()) reactor.appendAttr(type, attr->inheritedBy(&type));
  }
  for (AttrDecl const& attr : decl.attrs) declareAttr(reactor, type, attr);

  // isEnumTypeIs() above put this descriptor into the set.
  if (type.isEnumType()) type.valAttrIs(type.type_Attr()->attr("value").ptr());
  for (AttrDecl const& attr : decl.attrs) {
    if (attr.isDefaultCollection) type.defaultCollectionIs(type.type_Attr()->attr(attr.name));
  }
}

// Opens each namespace that `path` still names, and declares the types in the innermost.
void declareWithin(IntrospectionReactor& reactor, std::string_view path,
                   std::vector<TypeDecl> const& types) {
  std::size_t const end = path.find("::");
  if (end == path.npos) {
    for (TypeDecl const& decl : types) declareType(reactor, decl);
    return;
  }
  // The piece of a string_view has no terminating null, hence the temporary Name. It lives until
  // the call returns, and the reactor keeps its own copy. For Zel::Bool, end is 3: Zel is opened
  // and the recursion gets Bool, which has no separator left.
  reactor.handleNameSpace(Name(path.substr(0, end)).charPtr());
  ScopeExit const closeScope([&reactor] { reactor.handleScopeExit(); });
  declareWithin(reactor, path.substr(end + 2), types);
}

// In alphabetical order, which is then also their order among their base's derived types.
void makeTypeObjects(std::vector<TypeDecl> types) {
  // Sorts its own copy, so the caller's list keeps the order of declaration.
  std::ranges::sort(types, {}, &TypeDecl::fullName);
  for (TypeDecl const& decl : types) decl.type();
}

}  // namespace

void Module::declare() {
  if (isDeclared_) return;
  Ptr<IntrospectionReactor> const reactor = IntrospectionReactor::global();
  if (!reactor->ready()) return;
  isDeclared_ = true;  // first, because the accessors call back

  std::vector<TypeDecl> const types = describe_();
  makeTypeObjects(types);
  Entity::_fwkType();  // the framework's own types must not be declared inside these namespaces
  // The first type's name supplies the namespace for all of them, so the list must not be empty
  // and must not mix namespaces.
  declareWithin(*reactor, types.front().fullName, types);
}

void Module::start() const {
  for (TypeDecl const& decl : describe_()) {
    ZelType const* const type = decl.type();
    // Also sets the type's full name, which covers types whose declaration was skipped because the
    // reactor was not ready.
    ZelType::typeNodeIs(type, decl.fullName);
    for (AttrDecl const& attr : decl.attrs) {
      // Becomes null if the attribute was never declared.
      if (attr.cache) *attr.cache = type->type_Attr()->attr(attr.name).ptr();
    }
  }
}

}  // namespace Zel
