// The hash functions behind every key type. Their low bits choose a bucket, so all of the input
// has to reach those.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace Zel {

constexpr std::uint64_t scramble(std::uint64_t value) noexcept {
  constexpr std::uint64_t odd = 0xd6e8feb86659fd93;
  value = (value ^ (value >> 32)) * odd;
  value = (value ^ (value >> 32)) * odd;
  return value ^ (value >> 32);
}

constexpr std::uint32_t hashNumber(std::uint64_t value) noexcept {
  return static_cast<std::uint32_t>(scramble(value));
}

inline std::uint32_t hashBytes(void const* data, std::size_t size) noexcept {
  auto const* bytes = static_cast<unsigned char const*>(data);
  std::uint64_t state = std::uint64_t{size} << 56;
  std::uint64_t word = 0;
  for (; size >= sizeof word; size -= sizeof word, bytes += sizeof word) {
    std::memcpy(&word, bytes, sizeof word);
    state = scramble(state ^ word);
  }
#pragma GCC unroll 8
  for (std::size_t i = 0; i < size; ++i) state ^= std::uint64_t{bytes[i]} << (8 * i);
  return hashNumber(state);
}

/// Bit i becomes bit 31 - i.
constexpr std::uint32_t bitReverse(std::uint32_t bits) noexcept {
  bits = (bits & 0x55555555) << 1 | (bits >> 1 & 0x55555555);
  bits = (bits & 0x33333333) << 2 | (bits >> 2 & 0x33333333);
  bits = (bits & 0x0f0f0f0f) << 4 | (bits >> 4 & 0x0f0f0f0f);
  return __builtin_bswap32(bits);
}

}  // namespace Zel
