// An entity's list takes only observers of the entity's own reactor interface. A reactor of another
// kind (a generic wrapper, a state adapter) therefore listens through an adapter that it owns.
// These two templates are the two halves of such a pair, which switch on and off together.
#pragma once

#include "Zel/core/Entity.h"

namespace Zel {

/// The half that stands in the entity's list. It holds neither the entity nor its reactor.
template <class Notifiee, class Reactor>
class ReactorAdapter : public Notifiee {
 public:
  ReactorAdapter(Ptr<Entity> const& entity, Ptr<Reactor> const& reactor) : reactor_(reactor.ptr()) {
    Notifiee::isRegisteredNotifieeIs(true);
    Notifiee::notifierIs(entity);
    this->isWeakReferenceIs(true);
  }

  void hasNotificationActiveIs(bool active) override {
    if (active == this->hasNotificationActive()) return;
    Notifiee::hasNotificationActiveIs(active);
    if (reactor_ && !this->zelMarkedForDeletion()) reactor_->hasNotificationActiveIs(active);
  }

  PtrInterface::NotifieeConst* zelRawReactor() const final { return reactor_; }

  void onNotificationException(AttributeId id) override {
    if (reactor_) zelReactorAdapter()->onNotificationException(id);
  }

  void onZeroReferences() override {
    Ptr<Reactor> const reactor = reactor_;
    if (reactor) reactor->onZeroReferences();
    hasNotificationActiveIs(false);
  }

  // The mark changes last. So going to sleep reaches the reactor, and waking up does not.
  void zelDoZombieReactors(bool zombie) override {
    if (zombie == this->zelMarkedForDeletion()) return;
    if (this->rawNotifier()) hasNotificationActiveIs(!zombie);
    this->zelMarkedForDeletionIs(zombie);
  }

  void zelReactorDel() noexcept final { reactor_ = nullptr; }

  /// Null once the reactor has gone; a walk that was under way can still call the adapter then.
  Ptr<Reactor> zelReactorAdapter() const noexcept { return reactor_; }
  void zelReactorAdapterIs(Ptr<Reactor> const& reactor) noexcept { reactor_ = reactor.ptr(); }

 private:
  Reactor* reactor_;
};

/// The half that does the work. It is in no list, and never counts as registered.
template <class Base>
class ZEL_EXPORT AdaptedReactor : public Base {
 public:
  using Base::Base;

  void hasNotificationActiveIs(bool active) override {
    if (active == this->hasNotificationActive()) return;
    Base::hasNotificationActiveIs(active);
    if (adapter_) adapter_->hasNotificationActiveIs(active);
  }

  ~AdaptedReactor() override {
    if (!adapter_) return;
    adapter_->isRegisteredNotifieeIs(false);
    adapter_->notifierIs(nullptr);
    adapter_->zelReactorDel();
  }

  /// An object that the adapter does not take for its entity counts as none here too.
  void notifierIs(Ptr<PtrInterface const> const& notifier) override {
    if (adapter_) adapter_->notifierIs(notifier);
    followAdapter();
  }

  void zelDoZombieReactors(bool zombie) override {
    if (zombie == this->zelMarkedForDeletion()) return;
    if (adapter_) adapter_->zelDoZombieReactors(zombie);
    this->zelMarkedForDeletionIs(zombie);
  }

  Entity::NotifieeConst* adapter() const noexcept { return adapter_.ptr(); }

 protected:
  /// Completes construction: takes the adapter, and its entity as the notifier.
  void adapterIs(Ptr<Entity::NotifieeConst> adapter) {
    adapter_ = std::move(adapter);
    followAdapter();
  }

 private:
  // The old entity goes last: its observers may then drop the last reference to this reactor.
  void followAdapter() {
    Base::isRegisteredNotifieeIs(false);
    this->holdNotifier(adapter_ ? adapter_->rawNotifier() : nullptr, this->isWeakReference());
  }

  Ptr<Entity::NotifieeConst> adapter_;
};

}  // namespace Zel
