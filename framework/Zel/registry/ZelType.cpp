#include "Zel/registry/ZelType.h"

namespace Zel {
namespace {

// Never destroyed, so that a lookup still works while the process exits.
std::map<Name, ZelType const*>& typeNodes() {
  static auto* const nodes = new std::map<Name, ZelType const*>;
  return *nodes;
}

}  // namespace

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
  if (typeNodes().emplace(fullName, type).first->second != type) {
    throw NameInUseException("another type is registered as " + fullName);
  }
  type->fullTypeName_ = fullName;
}

void ZelType::isEnumTypeIs(bool value) {
  isEnumType_ = value;
  typeAttr_->attrDel("value");
  if (value) typeAttr_->attrIs("value", this, nullptr, {}, AttrId::enumValue);
}

Ptr<Entity> ZelType::newEntity(Name const&, Dir*) const { throwCannotMakeFrom("a name"); }

void ZelType::throwCannotMakeFrom(char const* source) const {
  throwInternalException(fullTypeName_ + " cannot be made from " + source);
}

}  // namespace Zel
