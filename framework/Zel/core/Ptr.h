// Intrusive reference counting: the counted base class, the pointer and Zel::make.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "Zel/core/Fwd.h"

namespace Zel {

/// The reference word: a count in the low 29 bits and three flags above it.
class ZEL_EXPORT VFPtrInterface {
 public:
  /// Makes every count, those of strings included, change atomically. Set it before a second
  /// thread starts. It protects the counts and nothing else.
  static bool enableThreadSafePointers;

  VFPtrInterface(VFPtrInterface const&) = delete;
  VFPtrInterface& operator=(VFPtrInterface const&) = delete;

  void referencesInc() const noexcept { add(word_, 1); }
  std::uint32_t references() const noexcept { return word() & countMask; }

  /// Adds to a count in the way that the switch asks for, and returns the sum.
  static std::uint32_t add(std::uint32_t& count, std::int32_t delta) noexcept {
    auto const step = static_cast<std::uint32_t>(delta);
    if (enableThreadSafePointers) [[unlikely]] {
      return std::atomic_ref(count).fetch_add(step, std::memory_order_acq_rel) + step;
    }
    return count += step;
  }

 protected:
  static constexpr std::uint32_t countMask = (1U << 29) - 1;
  static constexpr std::uint32_t notificationActiveBit = 1U << 29;
  static constexpr std::uint32_t dyingBit = 1U << 30;
  static constexpr std::uint32_t markedForDeletionBit = 1U << 31;

  VFPtrInterface() = default;
  ~VFPtrInterface() = default;

  std::uint32_t word() const noexcept {
    return std::atomic_ref(word_).load(std::memory_order_relaxed);
  }
  bool dropReference() const noexcept { return (add(word_, -1) & countMask) == 0; }
  /// Takes a reference unless the last one has gone, which another thread may be seeing to.
  bool referencesIncIfAlive() const noexcept;
  void bitIs(std::uint32_t bit, bool on) const noexcept;

 private:
  // An object is born with one reference, which Zel::make hands to its caller. That is why a
  // constructor can pass `this` around freely.
  mutable std::uint32_t word_ = 1;
};

/// The base of every counted object. Make one with Zel::make. One that lives on the stack or
/// inside another object works too, as long as no Ptr to it outlives it. A notification holds every
/// observer that it has yet to finish with, so one that a callback may destroy must come from make.
class ZEL_EXPORT PtrInterface : public VFPtrInterface {
 public:
  class NotifieeConst;

  virtual void hasNotificationActiveIs(bool active) { bitIs(notificationActiveBit, active); }
  /// Called when the last reference has gone. Keeping a new reference saves the object.
  virtual void zeroReferencesIs(bool /*zero*/) {}
  /// The type object of the nearest class that has one. It is never null and never destroyed.
  virtual ZelType* fwkType() const { return _fwkType(); }
  virtual ~PtrInterface();

  static ZelType* _fwkType();
  static void operator delete(void* storage, std::size_t size) noexcept;

  void referencesDec() const noexcept {
    if (dropReference()) [[unlikely]] {
      handleZeroReferences();
    }
  }
  /// Keeps the object for the life of the process.
  void referencesLeak() const noexcept { referencesInc(); }

  bool hasNotificationActive() const noexcept { return word() & notificationActiveBit; }
  bool zelMarkedForDeletion() const noexcept { return word() & markedForDeletionBit; }
  void zelMarkedForDeletionIs(bool marked) const noexcept { bitIs(markedForDeletionBit, marked); }
  /// True once the destructor is under way.
  bool isDying() const noexcept { return word() & dyingBit; }

 protected:
  PtrInterface() = default;

 private:
  template <class T, class... Args>
  friend Ptr<T> make(Args&&... args);

  // Private, because a bare `new` would leak the reference that the object is born with.
  static void* operator new(std::size_t size);  // use Zel::make<T>(...)

  void handleZeroReferences() const noexcept;
};

/// A counted pointer, possibly null. Any raw pointer to a live object converts to one.
template <class T>
class Ptr {
 public:
  constexpr Ptr() noexcept = default;
  constexpr Ptr(std::nullptr_t) noexcept {}
  Ptr(T* object) noexcept : object_(object) {
    if (object_) object_->referencesInc();
  }
  Ptr(Ptr const& other) noexcept : Ptr(other.object_) {}
  Ptr(Ptr&& other) noexcept : object_(other.release()) {}

  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ptr(Ptr<U> other) noexcept : object_(other.release()) {}

  ~Ptr() {
    if (object_) object_->referencesDec();
  }

  // The old object goes last, so whatever its destructor runs sees the new value.
  Ptr& operator=(Ptr other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }

  /// Takes over a reference that the caller holds.
  static Ptr adopt(T* object) noexcept {
    Ptr result;
    result.object_ = object;
    return result;
  }
  /// Hands this pointer's reference to the caller.
  [[nodiscard]] T* release() noexcept { return std::exchange(object_, nullptr); }

  T* ptr() const noexcept { return object_; }
  T& operator*() const noexcept { return *object_; }
  T* operator->() const noexcept { return object_; }
  explicit operator bool() const noexcept { return object_ != nullptr; }

  template <class U>
  bool operator==(Ptr<U> const& other) const noexcept {
    return object_ == other.ptr();
  }
  bool operator==(T const* other) const noexcept { return object_ == other; }

 private:
  T* object_ = nullptr;
};

/// Raises RangeException("null ValidPtr").
[[noreturn]] ZEL_EXPORT void throwNullValidPtr();

/// A counted pointer that was not null when it was made.
template <class T>
class ValidPtr : public Ptr<T> {
 public:
  ValidPtr(Ptr<T> pointer) : Ptr<T>(std::move(pointer)) {
    if (!*this) throwNullValidPtr();
  }
};

/// Makes a counted object; the result holds its only reference.
template <class T, class... Args>
Ptr<T> make(Args&&... args) {
  return Ptr<T>::adopt(new T(std::forward<Args>(args)...));
}

/// The same object as a T, or null if it is none.
template <class T, class U>
Ptr<T> dynamicCast(Ptr<U> const& pointer) {
  return dynamic_cast<T*>(pointer.ptr());
}

}  // namespace Zel
