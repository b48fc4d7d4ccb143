/*
 * Ties an entity to its parent, its observers and the weak pointers to it. Weak pointers share one
 * cell, made on first use, which the destructor clears. An observer enters its notifier's list
 * once it has both a notifier and a registration, and leaves when it loses either.
 */
#include "Zel/core/Entity.h"

namespace Zel {

WeakEntityPtr::WeakEntityPtr(Entity const* entity) {
  if (!entity) return;
  if (!entity->cell_) entity->cell_ = make<Cell>(const_cast<Entity*>(entity));
  cell_ = entity->cell_;
}

Entity::~Entity() {
  notifiees_.deleteAll();
  if (!cell_) return;
  cell_->entity = nullptr;
  // An entity that was never asked for its serial skips the process-wide lock.
  if (cell_->hasSerial) serialDel();
}

void Entity::zeroReferencesIs(bool) {
  notifyAll(AttrId::zeroReferences, [](NotifieeConst& notifiee) { notifiee.onZeroReferences(); });
}

void Entity::parentIs(Ptr<Entity> const& parent) {
  Entity const* const old = std::exchange(parent_, WeakEntityPtr(parent.ptr())).ptr();
  // Gaining a first parent, or being given the same one again, retires nothing.
  if (old && parent != old) retireChildAdapters();
}

String8 Entity::fullName() const {
  String8 path;
  if (Ptr<Entity const> const owner = parent()) {
    path = owner->fullName();
    String8 const attribute = owner->attributeString(parentAttrId());
    // An attribute without a name adds no segment: "eth0" under "/relay" is then "/relay/eth0".
    if (!attribute.empty()) path = path + "/" + attribute;
  }
  return path + "/" + keyString();
}

String8 Entity::attributeString(AttributeId id) const { return commonAttributeName(id); }

Entity::NotifieeConst::~NotifieeConst() {
  if (Entity const* const entity = rawNotifier()) entity->notifiees_.remove(this);
}

void Entity::NotifieeConst::isRegisteredNotifieeIs(bool registered) const {
  if (registered == isRegisteredNotifiee()) return;
  PtrInterface::NotifieeConst::isRegisteredNotifieeIs(registered);
  Entity const* const entity = rawNotifier();
  if (!entity) return;
  if (registered) {
    join(*entity);
  } else {
    entity->notifiees_.remove(this);
  }
}

void Entity::NotifieeConst::observe(Entity const* entity) {
  // This reference keeps the old notifier alive until the observer is out of its list.
  Ptr<Entity const> const old = rawNotifier();
  if (old == entity) return;
  holdNotifier(entity, isWeakReference());
  if (!isRegisteredNotifiee()) return;
  if (old) old->notifiees_.remove(this);
  if (entity) join(*entity);
}

// State adapters go first, so that a change is on its way to every mirror before an observer can
// answer it with another.
void Entity::NotifieeConst::join(Entity const& entity) const {
  auto* const self = const_cast<NotifieeConst*>(this);
  auto const reactor = zelReactor();
  if (reactor && reactor->isStreamAdapter()) {
    entity.notifiees_.pushFront(self);
  } else {
    entity.notifiees_.pushBack(self);
  }
}

}  // namespace Zel
