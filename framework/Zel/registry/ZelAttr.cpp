/*
 * Keeps attribute descriptors in sets by name, where a type's set is itself a descriptor. A name
 * can be entered once, so replacing a descriptor takes attrDel() before attrIs().
 */
#include "Zel/registry/ZelAttr.h"

#include "Zel/registry/ZelType.h"

namespace Zel {

ZelAttr::ZelAttrIntrospectionFlags::ZelAttrIntrospectionFlags(unsigned int value) : value_(value) {
  if (value > 0x3f) throwRangeException("ZelAttrIntrospectionFlags::value > 0x3f not allowed");
}

Ptr<ZelAttr> ZelAttr::inheritedBy(Ptr<ZelType> const& derived) const {
  Ptr<ZelAttr> copy = derived->type_Attr()->attrIs(name(), type(), keyAttr(), flags(), id());
  // Carries over what attrIs() does not take, such as the key type and argument names. The key
  // attribute remains the base type's descriptor.
  copy->facts_ = facts_;
  return copy;
}

Ptr<ZelAttr> ZelAttr::attr(Name name) const {
  auto const found = attrs_.find(name);
  return found == attrs_.end() ? nullptr : found->second;
}

Ptr<ZelAttr> ZelAttr::attrIs(Name name, Ptr<ZelType> const& type, ZelAttr* keyAttr,
                             AttrFlags const& flags, AttributeId id) {
  auto made = make<ZelAttr>(name, type.ptr(), flags, id);
  made->facts_.keyAttr = keyAttr;
  // If the name is taken, emplace() leaves the old entry untouched and the new descriptor is
  // dropped.
  if (!attrs_.emplace(name, made).second) {
    throw NameInUseException(facts_.name + " already has an attribute " + name);
  }
  return made;
}

Ptr<ZelAttr> ZelAttr::attrDel(Name name) {
  // The extracted node still holds the reference, so the descriptor survives for the caller. An
  // unknown name gives an empty node.
  auto const node = attrs_.extract(name);
  return node ? node.mapped() : nullptr;
}

}  // namespace Zel
