// The buffer under both ends of an attribute log, and the byte order of everything in it.
#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>

#include "Zel/core/Fwd.h"

namespace Zel::NboAttrLog {

using Bytes = std::span<std::uint8_t const>;

/// Converts between the host's byte order and the network's, in either direction.
template <std::unsigned_integral T>
constexpr T networkOrder(T value) noexcept {
  if constexpr (std::endian::native == std::endian::big) return value;
  return static_cast<T>(__builtin_bswap64(value) >> (64 - 8 * sizeof(T)));
}

template <std::unsigned_integral T>
void storeNumber(std::uint8_t* at, T value) noexcept {
  value = networkOrder(value);
  std::memcpy(at, &value, sizeof value);
}

template <std::unsigned_integral T>
T loadNumber(std::uint8_t const* at) noexcept {
  T value;
  std::memcpy(&value, at, sizeof value);
  return networkOrder(value);
}

/// Contiguous bytes that grow at the back and are consumed at the front. Growing and consuming
/// both invalidate pointers into the queue.
class ZEL_EXPORT ByteQueue {
 public:
  std::uint8_t* data() const noexcept { return storage_.get() + front_; }
  std::size_t size() const noexcept { return back_ - front_; }

  /// Adds `count` bytes for the caller to fill in.
  std::uint8_t* extend(std::size_t count) {
    if (count > capacity_ - back_) makeRoom(count);
    back_ += count;
    return storage_.get() + back_ - count;
  }
  void append(Bytes bytes) {
    if (!bytes.empty()) std::memcpy(extend(bytes.size()), bytes.data(), bytes.size());
  }
  /// Keeps the first `size` bytes.
  void truncate(std::size_t size) noexcept { back_ = front_ + size; }
  void consume(std::size_t count) noexcept {
    front_ += count;
    if (front_ == back_) rewind();
  }

 private:
  void makeRoom(std::size_t count);
  void rewind() noexcept;

  std::unique_ptr<std::uint8_t[]> storage_;
  std::size_t capacity_ = 0;
  std::size_t front_ = 0;
  std::size_t back_ = 0;
};

}  // namespace Zel::NboAttrLog
