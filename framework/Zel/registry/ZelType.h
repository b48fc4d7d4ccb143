// Type objects, and the registry that finds one by its full name.
#pragma once

#include <vector>

#include "Zel/core/Entity.h"
#include "Zel/registry/ZelAttr.h"

namespace Zel {

/// The one object that stands for a type. It lives as long as the process, so a plain pointer to
/// it never dangles. Its `name()` is the type's short name.
///
/// The registry changes only while a library is being loaded, and takes no lock. The setters are
/// for whoever declares the type.
class ZEL_EXPORT ZelType : public Entity {
 public:
  ZelType(Name name, ZelType* baseType);
  ~ZelType() override;

  /// The type with this full name, as in "Zel::Entity"; null if there is none.
  static ZelType const* typeNode(Name const& fullName);
  /// Raises NameInUseException if another type has the name.
  static void typeNodeIs(ZelType const* type, Name const& fullName);

  Name const& fullTypeName() const noexcept { return fullTypeName_; }
  /// Null for a value type or an enumeration.
  ZelType* baseType() const noexcept { return baseType_; }
  /// In the order in which their type objects were made.
  std::vector<Ptr<ZelType>> const& derivedTypeQ() const noexcept { return derivedTypeQ_; }
  void derivedTypeQEnq(Ptr<ZelType> const& type) { derivedTypeQ_.push_back(type); }

  /// The size of an object, in bytes.
  unsigned int size() const noexcept { return size_; }
  void sizeIs(unsigned int size) noexcept { size_ = size; }
  bool isValue() const noexcept { return isValue_; }
  void isValueIs(bool value) noexcept { isValue_ = value; }
  bool isEnumType() const noexcept { return isEnumType_; }
  /// An enumeration gains the descriptor "value", which is in its set but not in its queue.
  void isEnumTypeIs(bool value);
  bool isEntity() const noexcept { return isEntity_; }
  void isEntityIs(bool value) noexcept { isEntity_ = value; }
  bool hasGenericIfSupport() const noexcept { return hasGenericIfSupport_; }
  void hasGenericIfSupportIs(bool value) noexcept { hasGenericIfSupport_ = value; }

  /// The constructor's arguments: their names, and the full names of their types.
  std::vector<Name> const& constructorArgNameQ() const noexcept { return argNameQ_; }
  void constructorArgNameQEnq(Name name) { argNameQ_.push_back(std::move(name)); }
  std::vector<Name> const& constructorArgTypeQ() const noexcept { return argTypeQ_; }
  void constructorArgTypeQEnq(Name name) { argTypeQ_.push_back(std::move(name)); }

  /// The attributes in the order of their declaration, the inherited ones first.
  std::vector<Ptr<ZelAttr>> const& attributeQ() const noexcept { return attributeQ_; }
  void attributeQEnq(Ptr<ZelAttr> const& attr) { attributeQ_.push_back(attr); }
  /// The attributes by name.
  ZelTypeAttr* type_Attr() const noexcept { return typeAttr_.ptr(); }
  /// An enumeration's "value"; null for any other type.
  ZelAttr* valAttr() const noexcept { return valAttr_; }
  void valAttrIs(ZelAttr* attr) const noexcept { valAttr_ = attr; }
  Ptr<ZelAttr> const& defaultCollection() const noexcept { return defaultCollection_; }
  void defaultCollectionIs(Ptr<ZelAttr> const& attr) noexcept { defaultCollection_ = attr; }

  /// A new entity that is attached to nothing, the directory included. Raises InternalException
  /// unless the type is an entity type that is built from a name.
  virtual Ptr<Entity> newEntity(Name const& name, Dir* directory) const;
  /// The same, from the key that `in` stands at; the other arguments are not used. Raises
  /// RangeException for a malformed key, and InternalException unless this is an entity type.
  virtual Ptr<Entity> newEntity(Ptr<NboAttrLog::In> const& in, Zel_BitSet flags, unsigned int n,
                                PtrInterface* parent) const;
  /// Announces `child`, which the attribute `attr` of its parent holds, through the parent's state
  /// adapter on `out`. Does nothing unless there is such an attribute, parent and adapter.
  virtual void childAttrLogIs(Ptr<ZelAttr const> const& attr, Ptr<PtrInterface> const& child,
                              Ptr<NboAttrLog::Out> const& out) const;

  // Each of these makes a wrapper (Zel/Generic.h), or raises InternalException if the type cannot
  // be made from that kind of source.

  /// Of a copy of the value at this address, which must be of this type; of the default for null.
  virtual Ptr<GenericIf> genericIf(void const* value, bool isConst) const;
  /// Of a new value or entity, built from an argument list. It is never const.
  virtual Ptr<GenericIf> genericIf(GenericIf const* list, bool isConst) const;
  /// Of what a text form denotes. Raises RangeException for any other text.
  virtual Ptr<GenericIf> genericIf(String8 const& text, bool isConst) const;
  /// Keeps a literal from being taken for the address of a value.
  Ptr<GenericIf> genericIf(char const* text, bool isConst) const;
  /// Of an entity. The wrapper holds none if the object is null or not of this type.
  virtual Ptr<GenericIf> genericIf_(PtrInterface* object, bool isConst) const;
  /// Of an entity, whatever its type; null for null.
  static Ptr<GenericIf> genericIf(PtrInterface* object, bool isConst);

 protected:
  /// Raises InternalException, saying that this type cannot be made from `source`.
  [[noreturn]] void throwCannotMakeFrom(char const* source) const;

 private:
  friend class IntrospectionReactor;

  mutable Name fullTypeName_;
  ZelType* baseType_;
  std::vector<Ptr<ZelType>> derivedTypeQ_;
  unsigned int size_ = 0;
  bool isValue_ = false;
  bool isEnumType_ = false;
  bool isEntity_ = false;
  bool hasGenericIfSupport_ = false;
  std::vector<Name> argNameQ_;
  std::vector<Name> argTypeQ_;
  std::vector<Ptr<ZelAttr>> attributeQ_;
  Ptr<ZelTypeAttr> typeAttr_;
  mutable ZelAttr* valAttr_ = nullptr;
  Ptr<ZelAttr> defaultCollection_;
};

/// Stands in for a type that cannot have a `_fwkType()` of its own: bool, unsigned char, unsigned
/// int, unsigned long long, double and String8.
template <class T>
struct ZEL_EXPORT Builtin {
  static ZelType* _fwkType();
};

/// The type object of T. An enumeration takes part by having `fwkTypeOf(T)` in its namespace.
template <class T>
ZelType* typeOf() {
  if constexpr (std::is_enum_v<T>) {
    return fwkTypeOf(T{});
  } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, String8>) {
    return Builtin<T>::_fwkType();
  } else {
    return T::_fwkType();
  }
}

}  // namespace Zel
