// What the registry knows about an attribute.
#pragma once

#include <map>

#include "Zel/core/String.h"

namespace Zel {

/// An attribute's descriptor. Its type object owns it, so it lives as long as the process. The
/// setters are for whoever declares the attribute.
class ZEL_EXPORT ZelAttr : public PtrInterface {
 public:
  struct AttrFlags {
    std::uint32_t word0 = 0;
    std::uint32_t word1 = 0;
  };

  class ZelAttrIntrospectionFlags {
   public:
    /// Raises RangeException for a value above 0x3f.
    ZelAttrIntrospectionFlags(unsigned int value = 0);
    unsigned int value() const noexcept { return value_; }

   private:
    unsigned int value_;
  };

  ZelAttr(Name name, ZelType* type, AttrFlags const& flags, AttributeId id)
      : facts_{.name = std::move(name), .type = type, .flags = flags, .id = id} {}

  Name const& name() const noexcept { return facts_.name; }
  AttributeId id() const noexcept { return facts_.id; }
  /// The type of the value, the member or the child; bool for a set.
  ZelType* type() const noexcept { return facts_.type; }
  AttrFlags const& flags() const noexcept { return facts_.flags; }
  ZelAttrIntrospectionFlags introspectionFlags() const noexcept { return facts_.introspection; }
  void introspectionFlagsIs(ZelAttrIntrospectionFlags flags) { facts_.introspection = flags; }

  /// The type of a set's or collection's key; null for any other attribute.
  ZelType* keyType() const noexcept { return facts_.keyType; }
  void keyTypeIs(ZelType* type) noexcept { facts_.keyType = type; }
  /// The name of a collection's key.
  Name const& keyName() const noexcept { return facts_.keyName; }
  void keyNameIs(Name name) noexcept { facts_.keyName = std::move(name); }
  /// The owner's own attribute of that name, if it has one.
  ZelAttr* keyAttr() const noexcept { return facts_.keyAttr; }

  /// The argument that a member or child is made from, and its place in the argument list.
  Name const& argName() const noexcept { return facts_.argName; }
  void argNameIs(Name name) noexcept { facts_.argName = std::move(name); }
  Name const& argTypeName() const noexcept { return facts_.argTypeName; }
  void argTypeNameIs(Name name) noexcept { facts_.argTypeName = std::move(name); }
  unsigned int argIndex() const noexcept { return facts_.argIndex; }
  void argIndexIs(unsigned int index) noexcept { facts_.argIndex = index; }

  /// The counterpart of this descriptor for a derived type, entered in that type's attribute set.
  Ptr<ZelAttr> inheritedBy(Ptr<ZelType> const& derived) const;

  // A descriptor is also a set of descriptors by name. That of a type holds the type's attributes.

  /// Null for an unknown name.
  Ptr<ZelAttr> attr(Name name) const;
  /// Makes and enters a descriptor. Raises NameInUseException if the name is taken.
  Ptr<ZelAttr> attrIs(Name name, Ptr<ZelType> const& type, ZelAttr* keyAttr, AttrFlags const& flags,
                      AttributeId id);
  /// Returns the descriptor that it took out, or null.
  Ptr<ZelAttr> attrDel(Name name);

 private:
  struct Facts {
    Name name;
    ZelType* type;
    AttrFlags flags;
    AttributeId id;
    ZelAttrIntrospectionFlags introspection{};
    ZelType* keyType = nullptr;
    Name keyName{};
    ZelAttr* keyAttr = nullptr;
    Name argName{};
    Name argTypeName{};
    unsigned int argIndex = 0;
  };

  Facts facts_;
  std::map<Name, Ptr<ZelAttr>> attrs_;
};

/// A type's attribute set.
class ZEL_EXPORT ZelTypeAttr final : public ZelAttr {
 public:
  ZelTypeAttr(Name name, ZelType* type) : ZelAttr(std::move(name), type, {}, 0) {}
};

}  // namespace Zel
