#include "Zel/core/Ptr.h"

#include <new>

#include "Zel/core/Exception.h"

namespace Zel {

bool VFPtrInterface::enableThreadSafePointers = false;

void* PtrInterface::operator new(std::size_t size) { return ::operator new(size); }

void PtrInterface::operator delete(void* storage, std::size_t) noexcept {
  ::operator delete(storage);
}

bool VFPtrInterface::referencesIncIfAlive() const noexcept {
  std::uint32_t seen = word();
  while ((seen & countMask) != 0 && (seen & dyingBit) == 0) {
    if (std::atomic_ref(word_).compare_exchange_weak(seen, seen + 1)) return true;
  }
  return false;
}

void VFPtrInterface::bitIs(std::uint32_t bit, bool on) const noexcept {
  if (!enableThreadSafePointers) {
    word_ = on ? word_ | bit : word_ & ~bit;
  } else if (on) {
    std::atomic_ref(word_).fetch_or(bit, std::memory_order_relaxed);
  } else {
    std::atomic_ref(word_).fetch_and(~bit, std::memory_order_relaxed);
  }
}

PtrInterface::~PtrInterface() = default;

// Both steps run under a reference of their own, so that one which is taken and dropped meanwhile
// cannot start them again.
void PtrInterface::handleZeroReferences() const noexcept {
  referencesInc();
  const_cast<PtrInterface*>(this)->zeroReferencesIs(true);
  if (!dropReference()) return;

  bitIs(dyingBit, true);  // first, so that the object never looks alive again
  referencesInc();
  delete this;
}

void throwNullValidPtr() { throwRangeException("null ValidPtr"); }

}  // namespace Zel
