// What this process takes from the heap, the two libraries included.
#pragma once

#include <cstddef>

namespace Bench {

/// The calls of `operator new` so far.
std::size_t allocations() noexcept;

/// The bytes in use, with malloc's own headers and rounding.
std::size_t heapBytes() noexcept;

/// Has the system map the free heap and this much more, and keeps the heap from shrinking ever
/// after.
void touchHeap(std::size_t bytes);

}  // namespace Bench
