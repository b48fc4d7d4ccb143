// The base of every entity, the base of its observers, and the walk that notifies them.
#pragma once

#include "Zel/core/Exception.h"
#include "Zel/core/ListRaw.h"
#include "Zel/core/Notifiee.h"

namespace Zel {

/// The name of an attribute that every entity has; empty for any other id.
constexpr std::string_view commonAttributeName(AttributeId id) {
  switch (id) {
    case AttrId::name:
      return "name";
    case AttrId::parent:
      return "parent";
    case AttrId::fullName:
      return "fullName";
    case AttrId::hasAttrLogInterface:
      return "zelHasAttrLogInterface";
    default:
      return {};
  }
}

/// A named, counted, observable object. It owns its children but neither its parent nor its
/// observers. An entity and everything attached to it belong to one thread at a time.
class ZEL_EXPORT Entity : public PtrInterface {
 public:
  class NotifieeConst;
  class ZelNboAttrLogSa;
  struct NboAttrLogSaClass;
  using NotifieeList = ListRaw<NotifieeConst>;

  explicit Entity(Name name = {}) noexcept : name_(std::move(name)) {}

  /// Passes the news on to every observer as onZeroReferences().
  void zeroReferencesIs(bool zero) override;
  ~Entity() override;

  static ZelType* _fwkType();
  ZelType* fwkType() const override { return _fwkType(); }

  /// Empty for an entity that is keyed by a value.
  virtual Name name() const { return name_; }
  virtual Ptr<Entity const> parent() const { return parent_.ptr(); }
  virtual Ptr<Entity> parent() { return parent_.ptr(); }
  /// An entity that leaves its parent also leaves the logs that mirror it as that parent's child.
  virtual void parentIs(Ptr<Entity> const& parent);
  /// The attribute of the parent that holds, or last held, this entity.
  virtual AttributeId parentAttrId() const { return parentAttrId_; }
  virtual void parentAttrIdIs(AttributeId id) { parentAttrId_ = id; }
  /// The path from the root, as in "/relay/intfConfig/eth0".
  virtual String8 fullName() const;
  /// The name of an attribute; empty for an id that the class does not have.
  virtual String8 attributeString(AttributeId id) const;
  /// The key as text: the name, unless the entity is keyed by a value.
  virtual String8 keyString() const { return name(); }

  // The entity's state adapters (Zel/attrlog/ZelNboAttrLogSa.h), at most one for each log. A search
  // that finds none answers null.

  /// The adapter on this log. For no log: one that has none, or one that makes this a replica.
  Ptr<ZelNboAttrLogSa const> zelNboAttrLogSa(Ptr<NboAttrLog::Out const> const& out) const;
  bool zelHasAttrLogInterface() const { return nboAttrLogSaClass() != nullptr; }
  Ptr<ZelNboAttrLogSa> zelNboAttrLogSa(Ptr<NboAttrLog::Out const> const& out);
  /// Another of this entity's adapters on the same message channel as `ref`.
  Ptr<ZelNboAttrLogSa> zelNboAttrLogSaForMsgChannel(Ptr<ZelNboAttrLogSa> const& ref) const;
  /// Finds the adapter and gives it these flags, or makes one. Raises RangeException for no log.
  ValidPtr<ZelNboAttrLogSa> zelNboAttrLogSaIs(Zel_BitSet flags, unsigned int n,
                                              Ptr<NboAttrLog::Out> const& out,
                                              PtrInterface* parent);
  /// Takes the adapter out of the log's demultiplexer, and does nothing else to it.
  Ptr<ZelNboAttrLogSa> zelNboAttrLogSaDel(Ptr<NboAttrLog::Out const> const& out);
  /// Whether the adapter is of the class that this entity makes.
  bool isOwnNboAttrLogSa(ZelNboAttrLogSa const& adapter) const;
  /// Makes an adapter and switches it on, whatever adapters there are. Raises InternalException if
  /// the class cannot be mirrored.
  Ptr<ZelNboAttrLogSa> newNboAttrLogSa(Zel_BitSet flags, unsigned int n,
                                       Ptr<NboAttrLog::Out> const& out, PtrInterface* parent);

  /// The key under which a name-keyed collection holds this entity.
  Name const& fwkKey() const noexcept { return name_; }

  /// A number that no other entity of this process ever has. It is given out when first asked for.
  unsigned long long serial() const;
  /// The entity with that number; null once it is being destroyed.
  static Ptr<Entity> withSerial(unsigned long long serial);

  /// Both counts wrap. The first counts changes, the second reads and counter steps.
  std::uint32_t changeCount() const noexcept { return changeCount_; }
  std::uint32_t touchCount() const noexcept { return touchCount_; }
  void changeCountInc() noexcept { ++changeCount_; }
  void touchCountInc() const noexcept { ++touchCount_; }

  NotifieeList const& notifiees() const noexcept { return notifiees_; }

  /// The notification walk: calls `react(notifiee)` for the observers registered now, in order.
  /// If a reactor throws, its own onNotificationException(id) is called and the walk goes on; an
  /// exception from there ends the walk and reaches the caller.
  template <class React>
  void notifyAll(AttributeId id, React const& react) const;

 protected:
  /// Reads a field on behalf of an accessor.
  template <class T>
  T const& touched(T const& field) const noexcept {
    touchCountInc();
    return field;
  }

 private:
  friend class WeakEntityPtr;

  /// Overridden by every class that can be mirrored.
  virtual NboAttrLogSaClass const* nboAttrLogSaClass() const { return nullptr; }

  void retireChildAdapters();
  void serialDel() noexcept;

  AttributeId parentAttrId_ = AttrId::orphan;
  Name name_;
  std::uint32_t changeCount_ = 0;
  mutable std::uint32_t touchCount_ = 0;
  WeakEntityPtr parent_;
  mutable Ptr<WeakEntityPtr::Cell> cell_;
  mutable NotifieeList notifiees_;
};

/// What an entity of class X is built from, and held under.
template <class X>
using EntityKey = std::remove_cvref_t<decltype(std::declval<X const&>().fwkKey())>;

/// An observer. It is in its notifier's list, and so gets called, while it has a notifier and is
/// registered; the two can be set in either order. The entity does not keep it alive.
class ZEL_EXPORT Entity::NotifieeConst : public PtrInterface::NotifieeConst {
 public:
  ~NotifieeConst() override;

  void isRegisteredNotifieeIs(bool registered) const override;

  /// Ends the tie to the reactor that this notifiee works for, if it is an adapter.
  virtual void zelReactorDel() noexcept {}

 private:
  friend class ListRaw<NotifieeConst>;
  template <class X>
  friend class NotifieeOf;

  NotifieeConst() = default;

  void observe(Entity const* entity);
  void join(Entity const& entity) const;

  NotifieeConst* next_ = nullptr;
};

/// The base of X::NotifieeConst, and of no other class. That is what lets X's mutators take every
/// observer in its list for an X::NotifieeConst.
template <class X>
class ZEL_EXPORT NotifieeOf : public Entity::NotifieeConst {
 public:
  /// Moves the observer, with its registration. Anything that is not an X counts as none.
  void notifierIs(Ptr<PtrInterface const> const& notifier) override {
    observe(dynamic_cast<X const*>(notifier.ptr()));
  }
  Ptr<X> notifier() const noexcept { return static_cast<X*>(rawNotifier()); }

 private:
  friend typename X::NotifieeConst;
  NotifieeOf() = default;
};

template <class React>
void Entity::notifyAll(AttributeId id, React const& react) const {
  if (notifiees_.empty()) return;
  Ptr<Entity const> const self(this);  // a reactor may drop the last outside reference
  for (SnapshotIterator<NotifieeList> it(&notifiees_); it; ++it) {
    try {
      Expect const expect(Exception::Id::any);
      react(*it);
    } catch (...) {
      it->onNotificationException(id);
    }
  }
}

}  // namespace Zel
