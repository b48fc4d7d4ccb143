#include "Zel/attrlog/ByteQueue.h"

#include <algorithm>

namespace Zel::NboAttrLog {
namespace {

constexpr std::size_t smallestStorage = 256;
constexpr std::size_t largestIdleStorage = std::size_t{1} << 20;

}  // namespace

// As many bytes are left free as had to be moved, which keeps appending linear.
void ByteQueue::makeRoom(std::size_t count) {
  std::size_t const kept = size();
  std::size_t const wanted = std::max(smallestStorage, 2 * kept + count);
  if (wanted <= capacity_) {
    std::memmove(storage_.get(), data(), kept);
  } else {
    auto storage = std::make_unique_for_overwrite<std::uint8_t[]>(wanted);
    std::copy_n(data(), kept, storage.get());
    storage_ = std::move(storage);
    capacity_ = wanted;
  }
  front_ = 0;
  back_ = kept;
}

// One huge record should not cost its size for the rest of a connection's life.
void ByteQueue::rewind() noexcept {
  front_ = back_ = 0;
  if (capacity_ > largestIdleStorage) {
    storage_.reset();
    capacity_ = 0;
  }
}

}  // namespace Zel::NboAttrLog
