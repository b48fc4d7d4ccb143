#include "Heap.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <array>
#include <cstdlib>
#include <list>
#include <new>

namespace {

std::size_t allocationCount = 0;

}  // namespace

// The other forms of the two operators call these.
void* operator new(std::size_t size) {
  ++allocationCount;
  if (void* const storage = std::malloc(size)) return storage;
  throw std::bad_alloc();
}
void operator delete(void* storage) noexcept { std::free(storage); }
void operator delete(void* storage, std::size_t) noexcept { std::free(storage); }

namespace Bench {

std::size_t allocations() noexcept { return allocationCount; }

std::size_t heapBytes() noexcept {
  auto const info = mallinfo2();
  return info.uordblks + info.hblkhd;  // large blocks are mapped one by one, and counted apart
}

void touchHeap(std::size_t bytes) {
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, -1);
  // In small pieces, to reach the holes that earlier work has left: malloc fills those first.
  std::list<std::array<char, 240>> pieces((mallinfo2().fordblks + bytes) / 256);
  benchmark::DoNotOptimize(pieces);
}

}  // namespace Bench
