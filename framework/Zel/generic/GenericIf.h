// Access to an object without knowing its class.
#pragma once

#include <memory>

#include "Zel/generic/Exception.h"
#include "Zel/registry/ZelType.h"

namespace Zel {

/// A wrapper: it holds a copy of one value, or a reference to one entity, and reaches the
/// attributes by id. Type objects make wrappers. What a const wrapper hands out is const too.
///
/// Zel/generic/Exception.h lists what can be raised. An operation checks all of its arguments
/// before it changes anything.
class ZEL_EXPORT GenericIf : public PtrInterface::NotifieeConst {
 public:
  class AttributeIteratorConst;
  class IteratorState;
  class List;
  class List_;
  class Observer;

  struct AttributeOp {
    using OpId = Zel::OpId;
    AttributeId attrId;
    OpId opId;
  };

  bool isConst() const noexcept { return isConst_; }

  /// Tells the observers, unless notification is off. All of them hear even if some throw; the
  /// first exception then goes on to the caller.
  virtual void onAttribute(AttributeId id, Ptr<GenericIf const> const& key);
  void onAttribute(AttributeId id) { onAttribute(id, nullptr); }

  virtual ZelType* type() const = 0;
  /// The address of the wrapped object, valid while the wrapper holds it. Raises TypeException
  /// unless the object is a `wanted`.
  virtual void* voidPtrIs(Ptr<ZelType const> const& wanted) const = 0;
  /// Empty for an id that the type does not have.
  virtual String8 attributeString(AttributeId id) const;
  /// Raises UnknownAttrException for a name that the type does not have.
  virtual AttributeId attributeId(String8 name) const;
  /// `index` is a member's key. The answer is null after a write of a scalar or a set's flag, and
  /// for a member or child that is absent.
  virtual Ptr<GenericIf> attributeOp(AttributeOp const& op, Ptr<GenericIf const> const& index,
                                     Ptr<GenericIf> const& value);
  /// The text form, which the type object reads back.
  virtual String8 strRep() const = 0;

  /// At the first member of a set or collection.
  virtual AttributeIteratorConst attributeIteratorConst(AttributeId id) const;
  /// At the member with this key, or at the end if there is none.
  virtual AttributeIteratorConst attributeIteratorKeyConst(AttributeId id,
                                                           Ptr<GenericIf const> const& key) const;

  // The steps of an iteration. The handle's own operations are the short way to call them.
  Ptr<GenericIf> attributeIterator_iterObj(AttributeIteratorConst const& it);
  Ptr<GenericIf const> attributeIterator_iterObj(AttributeIteratorConst const& it) const;
  /// Advances the handle's own state, so the result is null.
  IteratorState* attributeIterator_iterInc(AttributeIteratorConst const& it) const;
  Ptr<GenericIf const> attributeIterator_iterKey(AttributeIteratorConst const& it) const;
  std::unique_ptr<IteratorState> attributeIterator_iterClone(
      AttributeIteratorConst const& it) const;
  bool attributeIterator_nonNull(AttributeIteratorConst const& it) const;
  /// Frees the state early, which leaves the handle at its end. The result is null.
  IteratorState* attributeIterator_iterDel(AttributeIteratorConst const& it) const;

  /// A wrapper of the same entity, or of a copy of the value. It has no observers yet.
  virtual Ptr<GenericIf> clone() = 0;
  Ptr<GenericIf const> clone() const { return const_cast<GenericIf*>(this)->clone(); }

  [[noreturn]] static void throwTypeException(String8 const& name);
  [[noreturn]] static void throwConstException(String8 const& text);
  [[noreturn]] static void throwBadIndexAttrException(String8 const& attribute);
  [[noreturn]] static void throwUnknownArgException(String8 const& name);
  [[noreturn]] static void throwUnknownAttrException(String8 const& text);
  [[noreturn]] static void throwOpNotSupportedException(String8 const& attribute, OpId opId,
                                                        bool isIteration);

 protected:
  explicit GenericIf(bool isConst) noexcept : isConst_(isConst) {}

  /// Refuses a modifying operation if the wrapper is const.
  void checkConst(OpId opId) const {
    if (opId >= OpId::write && isConst_) {
      throwConstException("attempting to modify a const instance");
    }
  }
  /// The attribute's name. Raises UnknownAttrException if there is no such attribute.
  String8 knownAttribute(AttributeId id) const;

 private:
  bool isConst_;
  ListRaw<Observer> observers_;
};

/// Hears of the changes of a wrapper's entity. It keeps its wrapper alive, and so the entity; the
/// wrapper does not keep it alive.
class ZEL_EXPORT GenericIf::Observer : public PtrInterface {
 public:
  ~Observer() override;

  Ptr<GenericIf> const& notifier() const noexcept { return notifier_; }
  /// Null detaches the observer.
  void notifierIs(Ptr<GenericIf> wrapper) noexcept;

  /// `key` is that of the one member that changed. It is null for a scalar or a child, and when any
  /// number of members may have changed.
  ///
  /// An exception goes to the caller of ActivityConfig::deliver() if the change was deferred, and
  /// is otherwise kept as the wrapper's notificationException().
  virtual void onAttribute(AttributeId id, Ptr<GenericIf const> const& key) = 0;

 private:
  friend class ListRaw<Observer>;

  Ptr<GenericIf> notifier_;
  Observer* next_ = nullptr;
};

}  // namespace Zel
