/*
 * Holds the process-wide table of types by full name and the default behaviour of a type object.
 * Every conversion refuses by default, and a subclass overrides those it can do. The static
 * genericIf() for an object goes the other way: it asks the object for its type and lets that type
 * choose the wrapper.
 */
#include "Zel/registry/ZelType.h"

#include "Zel/generic/GenericIf.h"

namespace Zel {
namespace {

// Never destroyed, so that a lookup still works while the process exits.
std::map<Name, ZelType const*>& typeNodes() {
  static auto* const nodes = new std::map<Name, ZelType const*>;
  return *nodes;
}

}  // namespace

// The full name starts as the short one, and is replaced when the type is declared or entered in
// the table.
ZelType::ZelType(Name name, ZelType* baseType)
    : Entity(name),
      fullTypeName_(name),
      baseType_(baseType),
      typeAttr_(make<ZelTypeAttr>(name, this)) {}

ZelType::~ZelType() = default;

ZelType const* ZelType::typeNode(Name const& fullName) {
  auto const found = typeNodes().find(fullName);
  return found == typeNodes().end() ? nullptr : found->second;
}

void ZelType::typeNodeIs(ZelType const* type, Name const& fullName) {
  // Entering the same type twice under one name is harmless, since emplace() returns the existing
  // entry. A different type raises the exception, and the first one stays.
  if (typeNodes().emplace(fullName, type).first->second != type) {
    throw NameInUseException("another type is registered as " + fullName);
  }
  type->fullTypeName_ = fullName;
}

void ZelType::isEnumTypeIs(bool value) {
  isEnumType_ = value;
  // Removed in either case: a repeated call with true would otherwise find the name taken, and a
  // call with false must leave no such attribute.
  typeAttr_->attrDel("value");
  if (value) typeAttr_->attrIs("value", this, nullptr, {}, AttrId::enumValue);
}

Ptr<Entity> ZelType::newEntity(Name const&, Dir*) const { throwCannotMakeFrom("a name"); }

Ptr<Entity> ZelType::newEntity(Ptr<NboAttrLog::In> const&, Zel_BitSet, unsigned int,
                               PtrInterface*) const {
  throwCannotMakeFrom("an attribute log");
}

void ZelType::childAttrLogIs(Ptr<ZelAttr const> const& attr, Ptr<PtrInterface> const& child,
                             Ptr<NboAttrLog::Out> const& out) const {
  // Passes the child up the chain of bases until a type overrides this. If none does, nothing is
  // written.
  if (baseType_) baseType_->childAttrLogIs(attr, child, out);
}

Ptr<GenericIf> ZelType::genericIf(void const*, bool) const { throwCannotMakeFrom("a value"); }

Ptr<GenericIf> ZelType::genericIf(GenericIf const*, bool) const {
  throwCannotMakeFrom("an argument list");
}

Ptr<GenericIf> ZelType::genericIf(String8 const&, bool) const { throwCannotMakeFrom("a text"); }

// Without this overload a string literal would convert to void const* rather than String8, and its
// characters would be read as a value of the type.
Ptr<GenericIf> ZelType::genericIf(char const* text, bool isConst) const {
  return genericIf(String8(text), isConst);
}

Ptr<GenericIf> ZelType::genericIf_(PtrInterface*, bool) const { throwCannotMakeFrom("an object"); }

Ptr<GenericIf> ZelType::genericIf(PtrInterface* object, bool isConst) {
  // Null gives null, not a wrapper without an entity.
  return object ? object->fwkType()->genericIf_(object, isConst) : nullptr;
}

void ZelType::throwCannotMakeFrom(char const* source) const {
  throwInternalException(fullTypeName_ + " cannot be made from " + source);
}

}  // namespace Zel
