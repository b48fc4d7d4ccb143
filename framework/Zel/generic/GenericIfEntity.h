#pragma once

#include "Zel/core/ReactorAdapter.h"
#include "Zel/generic/Activity.h"
#include "Zel/generic/GenericIf.h"

namespace Zel {

/// The wrapper of an entity, which it keeps alive. It announces the entity's changes to its own
/// observers, and reads the attributes that every entity has.
///
/// It may hold no entity. An attribute operation or an iterator then raises InternalException.
class ZEL_EXPORT GenericIfEntity : public AdaptedReactor<GenericIf> {
 public:
  /// Null if the wrapper holds no entity. Takes no reference.
  Entity const* obj() const noexcept { return rawNotifier(); }
  Entity* obj() noexcept { return rawNotifier(); }

  /// Defers the announcements to this queue. With null, as at first, they are made inside the
  /// mutator. Raises InternalException while changes are waiting or being delivered.
  void activityConfigIs(Ptr<ActivityConfig> config) { actsm_.configIs(std::move(config)); }
  ActivitySm* actsm() noexcept { return &actsm_; }
  /// Announces what the pending attribute id stands for, and clears it.
  virtual void handleNotification(ActivityConfig* config);

  /// Moves the wrapper to another entity. If changes of the old one are waiting, the delivery
  /// announces every attribute instead.
  void notifierIs(Ptr<PtrInterface const> const& notifier) override;

  void* voidPtrIs(Ptr<ZelType const> const& wanted) const override;
  Ptr<GenericIf> attributeOp(AttributeOp const& op, Ptr<GenericIf const> const& index,
                             Ptr<GenericIf> const& value) override;
  String8 strRep() const override;
  AttributeIteratorConst attributeIteratorConst(AttributeId id) const override;
  AttributeIteratorConst attributeIteratorKeyConst(AttributeId id,
                                                   Ptr<GenericIf const> const& key) const override;
  using GenericIf::clone;
  Ptr<GenericIf> clone() override;
  using GenericIf::onAttribute;
  void onAttribute(AttributeId id, Ptr<GenericIf const> const& key) override;

 protected:
  explicit GenericIfEntity(bool isConst) noexcept : AdaptedReactor(isConst) {}

  Entity& neededEntity() const {
    if (!rawNotifier()) throwNoEntity();
    return *rawNotifier();
  }
  /// The key under which a collection holds the entity.
  virtual Ptr<GenericIf> boxedKey() const;

  /// True if the change has been taken for later, and counted if there is a count.
  bool zelOnAttribute(AttributeId id, std::uint8_t* count) { return actsm_.defer(id, count); }
  /// Comes before each attribute of a delivery that covers several.
  static void redispatch(ActivitySm* sm) noexcept { sm->passIs(true); }

 private:
  [[noreturn]] void throwNoEntity() const;

  ActivitySm actsm_{*this};
};

}  // namespace Zel
