/*
 * Ties a reactor to the entity it reacts to, by a counted reference or, when weak, by a
 * WeakEntityPtr. Changes of notifier and of weakness both go through holdNotifier, which sets the
 * two fields together. Switching notification off drops the registration but remembers it for
 * switching on again.
 */
#include "Zel/core/Notifiee.h"

#include "Zel/core/Entity.h"

namespace Zel {

PtrInterface::NotifieeConst::~NotifieeConst() {
  if (notifier_) std::exchange(notifier_, nullptr)->referencesDec();
}

void PtrInterface::NotifieeConst::hasNotificationActiveIs(bool active) {
  if (active == hasNotificationActive()) return;
  PtrInterface::hasNotificationActiveIs(active);
  if (!active) {
    // Saved before the next call can clear it. The early return above matters here: a second
    // switch-off would otherwise save false and lose the registration.
    flagIs(Flag::savedRegistration, isRegistered_);
    isRegisteredNotifieeIs(false);
  } else if (flag(Flag::savedRegistration)) {
    isRegisteredNotifieeIs(true);
  }
}

String8 PtrInterface::NotifieeConst::name() const {
  return rawNotifier() ? rawNotifier()->name() : Name();
}

void PtrInterface::NotifieeConst::notifierIs(Ptr<PtrInterface const> const& notifier) {
  holdNotifier(dynamic_cast<Entity const*>(notifier.ptr()), isWeak_);
}

void PtrInterface::NotifieeConst::onNotificationException(AttributeId) {
  exception_ = std::current_exception();
}

void PtrInterface::NotifieeConst::isWeakReferenceIs(bool weak) {
  if (weak != isWeak_) holdNotifier(rawNotifier(), weak);
}

// The old notifier is released last: that can destroy it, and so call this reactor.
void PtrInterface::NotifieeConst::holdNotifier(Entity const* entity, bool weak) {
  weakNotifier_ = WeakEntityPtr(weak ? entity : nullptr);
  isWeak_ = weak;
  Ptr<Entity> held = weak ? nullptr : const_cast<Entity*>(entity);
  auto const old = Ptr<Entity>::adopt(std::exchange(notifier_, held.release()));
}

}  // namespace Zel
