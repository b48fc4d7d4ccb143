/*
 * Gives an entity's wrapper its common behaviour: change announcements, checked attribute reads,
 * and access to the entity behind it. A change either goes straight to the base's onAttribute() or
 * waits as a pending id in actsm_, from which handleNotification() later sends it through
 * onAttribute() again. Reads go through attributeOp(), which insists on an entity before it looks
 * at the attribute and leaves ids it does not know to GenericIf. The results carry the wrapper's
 * own constness.
 */
#include "Zel/generic/GenericIfEntity.h"

#include "Zel/generic/AttributeIterator.h"
#include "Zel/generic/Checks.h"
#include "Zel/generic/EntityText.h"

namespace Zel {

void GenericIfEntity::handleNotification(ActivityConfig*) {
  AttributeId const id = actsm_.pendingAttrId();
  // Cleared before the announcement, so that an id set while the observers run is not wiped out
  // afterwards.
  actsm_.pendingAttrIdIs(PendingId::none);
  if (id > PendingId::none) onAttribute(id);
}

void GenericIfEntity::onAttribute(AttributeId id, Ptr<GenericIf const> const& key) {
  if (!actsm_.isDelivering()) return GenericIf::onAttribute(id, key);
  // Each announced attribute uses up the pass; in a delivery of several, redispatch() raises it
  // again before the next.
  actsm_.passIs(false);
  try {
    GenericIf::onAttribute(id, key);
  } catch (...) {
    // An observer that always throws at one attribute must not hold up the later ones.
    actsm_.keepFailure();
  }
}

void GenericIfEntity::notifierIs(Ptr<PtrInterface const> const& notifier) {
  // The pending id speaks of the old entity, so it is widened to all attributes. The comparison
  // needs the old obj() and must come before the base call. Setting the same entity again leaves
  // the id alone.
  if (actsm_.isWaiting() && notifier != obj()) actsm_.pendingAttrIdIs(PendingId::all);
  AdaptedReactor::notifierIs(notifier);
}

void* GenericIfEntity::voidPtrIs(Ptr<ZelType const> const& wanted) const {
  // Climbs from the wrapper's own type to its bases, so a request for a base type succeeds too.
  // The address is the same whichever type matched.
  for (ZelType const* offered = type(); offered; offered = offered->baseType()) {
    if (wanted == offered) return rawNotifier();
  }
  throwTypeException(type()->name());
}

Ptr<GenericIf> GenericIfEntity::attributeOp(AttributeOp const& op,
                                            Ptr<GenericIf const> const& index,
                                            Ptr<GenericIf> const& value) {
  checkConst(op.opId);
  Entity& entity = neededEntity();
  needPlainRead(op.opId, index, knownAttribute(op.attrId).view());
  switch (op.attrId) {
    case AttrId::fwkKey:
      return boxedKey();
    case AttrId::name:
      return box(entity.name(), isConst());
    case AttrId::parent:
      return box(entity.parent(), isConst());
    case AttrId::fullName:
      return box(entity.fullName(), isConst());
    case AttrId::hasAttrLogInterface:
      return box(entity.zelHasAttrLogInterface(), isConst());
    default:
      return GenericIf::attributeOp(op, index, value);
  }
}

Ptr<GenericIf> GenericIfEntity::boxedKey() const { return box(obj()->fwkKey(), isConst()); }

String8 GenericIfEntity::strRep() const { return valueToStrepOfRawPtr(obj()); }

GenericIf::AttributeIteratorConst GenericIfEntity::attributeIteratorConst(AttributeId id) const {
  // Called only for its exception when there is no entity.
  neededEntity();
  return GenericIf::attributeIteratorConst(id);
}

GenericIf::AttributeIteratorConst GenericIfEntity::attributeIteratorKeyConst(
    AttributeId id, Ptr<GenericIf const> const&) const {
  // The key is ignored. The qualified name keeps the call here even if a derived wrapper overrides
  // attributeIteratorConst().
  return GenericIfEntity::attributeIteratorConst(id);
}

// The type object picks the wrapper class. The new wrapper refers to the same entity, which is not
// copied.
Ptr<GenericIf> GenericIfEntity::clone() { return type()->genericIf_(obj(), isConst()); }

void GenericIfEntity::throwNoEntity() const {
  throwInternalException("this wrapper of " + type()->fullTypeName() + " holds no entity");
}

}  // namespace Zel
