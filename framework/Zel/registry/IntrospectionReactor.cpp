/*
 * Follows the declarations of types and attributes with a stack of open scopes. Namespaces and
 * types push a scope whose full name builds on the one below, and handleScopeExit() pops it. An
 * attribute is accepted only while its owner's scope is on top and no other attribute is open, so
 * the calls must nest properly.
 */
#include "Zel/registry/IntrospectionReactor.h"

namespace Zel {

Ptr<IntrospectionReactor> IntrospectionReactor::global() {
  // The reference is released on purpose: the reactor is never destroyed and stays usable while
  // the process exits.
  static IntrospectionReactor* const reactor = make<IntrospectionReactor>().release();
  return reactor;
}

Name IntrospectionReactor::qualified(Name const& name) const {
  // With Zel open, Bool becomes Zel::Bool; with no scope open the name stays as it is.
  return scopes_.empty() ? name : Name(scopes_.back().fullName + "::" + name);
}

void IntrospectionReactor::handleNameSpace(char const* name) {
  scopes_.push_back({qualified(name), nullptr});
}

void IntrospectionReactor::handleType(Ptr<ZelType const> const& type,
                                      Ptr<ZelType const> const& baseType) {
  if (baseType != type->baseType()) throwInternalException(type->name() + " has another base type");
  // Must come before the push, because the scope takes its name from the type and nested names
  // build on it.
  type->fullTypeName_ = qualified(type->name());
  declaredTypes_.push_back(type);
  scopes_.push_back({type->fullTypeName(), type.ptr()});
}

void IntrospectionReactor::handleScopeExit() {
  if (scopes_.empty()) throwInternalException("no scope is open");
  scopes_.pop_back();
}

Ptr<ZelAttr> IntrospectionReactor::defNoninstantiatingAttr(
    Ptr<ZelType> const& owner, Name name, Ptr<ZelType> const& type, Ptr<ZelType> const& keyType,
    ZelAttr::AttrFlags const& flags, ZelAttr::ZelAttrIntrospectionFlags introspectionFlags,
    AttributeId id) {
  Ptr<ZelAttr> attr = owner->type_Attr()->attrIs(std::move(name), type, nullptr, flags, id);
  attr->keyTypeIs(keyType.ptr());
  attr->introspectionFlagsIs(introspectionFlags);
  appendAttr(*owner, attr);
  return attr;
}

void IntrospectionReactor::appendAttr(ZelType& owner, Ptr<ZelAttr> const& attr) {
  owner.attributeQEnq(attr);
  handleAttr(attr);
  handleAttrContextExit();
}

void IntrospectionReactor::handleAttr(Ptr<ZelAttr> const& attr) {
  ZelType const* const owner = scopes_.empty() ? nullptr : scopes_.back().type;
  // The descriptor must already be in the owner's attribute set under its name. That is why
  // attrIs() comes before appendAttr().
  if (isInAttr_ || !owner || owner->type_Attr()->attr(attr->name()) != attr) {
    throwInternalException("the attribute " + attr->name() + " is declared out of place");
  }
  isInAttr_ = true;
}

}  // namespace Zel
