// The base of everything that reacts to an entity: observers, generic wrappers, state adapters.
#pragma once

#include <exception>

#include "Zel/core/Ptr.h"
#include "Zel/core/String.h"
#include "Zel/core/WeakEntityPtr.h"

namespace Zel {

/// The bits of a reactor's flag word. All but `savedRegistration` concern state adapters.
enum class Flag : std::uint32_t {
  readOnlyLocal = 0x4,    ///< A local change is an error instead of a record.
  readOnlyRemote = 0x8,   ///< A record from the peer is an error instead of a change.
  isActive = 0x10,        ///< A received record is being applied, so it must not be echoed.
  resyncMark = 0x20,      ///< The peer has not yet named this child in its resynchronisation.
  weakNotifier = 0x40,    ///< The adapter does not keep its entity alive.
  outputMuted = 0x100,    ///< Changes are neither written nor remembered.
  notHandedDown = 0x400,  ///< Free for the program's use; a child's adapter never inherits it.
  syncModeChanging = 0x2000,
  savedRegistration = 0x80000,  ///< Was registered when its notification was switched off.
  directOutput = 0x100000,      ///< Clear exactly while the adapter has a flow-out.
  reannouncing = 0x200000,      ///< A record is being answered instead of applied.
  handlingScheduledFlowOut = 0x400000,
  skipAnnouncement = 0x2000000,  ///< Only a resynchronisation announces a known child again.
  outputEnabled = 0x4000000,
  deferOutput = 0x8000000,  ///< Changes wait for a flow-out pass even when the log has room.
};

class ZEL_EXPORT PtrInterface::NotifieeConst : public PtrInterface {
 public:
  class Zel_BitSet {
   public:
    constexpr Zel_BitSet() noexcept = default;
    constexpr Zel_BitSet(std::uint32_t bits) noexcept : bits_(bits) {}
    constexpr Zel_BitSet(Flag flag) noexcept : bits_(static_cast<std::uint32_t>(flag)) {}

    /// The bits that a caller may choose. The other five are the framework's own bookkeeping.
    static constexpr Zel_BitSet notificationBitMask() noexcept { return 0xfa8fffff; }

    constexpr std::uint32_t value() const noexcept { return bits_; }
    /// Whether any of these bits is set.
    constexpr bool has(Zel_BitSet bits) const noexcept { return (bits_ & bits.bits_) != 0; }
    constexpr void flagIs(Zel_BitSet bits, bool on) noexcept {
      *this = on ? *this | bits : *this & ~bits;
    }
    /// Takes the bits inside the notification mask from `flags` and keeps the rest.
    constexpr void notificationFlagsIs(Zel_BitSet flags) noexcept {
      *this = (*this & ~notificationBitMask()) | (flags & notificationBitMask());
    }

    constexpr Zel_BitSet operator~() const noexcept { return ~bits_; }
    constexpr Zel_BitSet operator&(Zel_BitSet other) const noexcept { return bits_ & other.bits_; }
    constexpr Zel_BitSet operator|(Zel_BitSet other) const noexcept { return bits_ | other.bits_; }
    constexpr bool operator==(Zel_BitSet const&) const noexcept = default;

   private:
    std::uint32_t bits_ = 0;
  };

  /// Switching off unregisters the reactor; switching on again restores what it was.
  void hasNotificationActiveIs(bool active) override;
  ~NotifieeConst() override;

  /// The object that reacts through this notifiee: itself, unless it is an adapter.
  virtual Ptr<NotifieeConst> zelReactor() const { return zelRawReactor(); }
  virtual NotifieeConst* zelRawReactor() const { return const_cast<NotifieeConst*>(this); }
  /// True for an Entity::ZelNboAttrLogSa, and for nothing else.
  virtual bool isStreamAdapter() const { return false; }
  virtual void isRegisteredNotifieeIs(bool registered) const { isRegistered_ = registered; }
  /// The notifier's name; empty without one.
  virtual String8 name() const;
  /// The entity to react to. Anything that is not an entity counts as none.
  virtual void notifierIs(Ptr<PtrInterface const> const& notifier);
  /// Called inside the handler when one of this object's reactors has thrown, so `throw;` works
  /// here. By default the exception is kept for notificationException().
  virtual void onNotificationException(AttributeId id);
  /// The notifier has lost its last reference, which only a weak reactor can live to see.
  virtual void onZeroReferences() {}
  /// Marks the reactor for deletion, or revives it.
  virtual void zelDoZombieReactors(bool zombie) { zelMarkedForDeletionIs(zombie); }

  bool isRegisteredNotifiee() const noexcept { return isRegistered_; }
  bool isWeakReference() const noexcept { return isWeak_; }
  /// A weak reactor does not keep its notifier alive, and has none once that is destroyed.
  void isWeakReferenceIs(bool weak);

  /// The notifier, or null. Takes no reference.
  Entity* rawNotifier() const noexcept { return isWeak_ ? weakNotifier_.ptr() : notifier_; }
  /// The latest exception that the default onNotificationException was told of.
  std::exception_ptr notificationException() const noexcept { return exception_; }

  Zel_BitSet zel_bitSet() const noexcept { return flags_; }
  void zel_bitSetIs(Zel_BitSet flags) noexcept { flags_ = flags; }
  void notificationFlagsIs(Zel_BitSet flags) noexcept { flags_.notificationFlagsIs(flags); }
  bool flag(Zel_BitSet bits) const noexcept { return flags_.has(bits); }
  void flagIs(Zel_BitSet bits, bool on) noexcept { flags_.flagIs(bits, on); }

 protected:
  NotifieeConst() noexcept { bitIs(notificationActiveBit, true); }

  void holdNotifier(Entity const* entity, bool weak);

 private:
  Zel_BitSet flags_ = Flag::outputEnabled;
  Entity* notifier_ = nullptr;  // counted; null while the reactor is weak
  WeakEntityPtr weakNotifier_;
  std::exception_ptr exception_;
  bool isWeak_ = false;
  mutable bool isRegistered_ = false;
};

using Zel_BitSet = PtrInterface::NotifieeConst::Zel_BitSet;

constexpr Zel_BitSet operator|(Flag a, Flag b) noexcept { return Zel_BitSet(a) | b; }

}  // namespace Zel
