// Ethernet and IP addresses. Each is a plain value that is built from its usual text and prints it.
// Malformed text, and malformed bytes on an attribute log, raise Zel::RangeException.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string_view>

#include "Plix/Value.h"
#include "Zel/core/Hash.h"

namespace Plix {

/// An address that is just N bytes, in network order; all zero by default.
template <std::size_t N>
class ZEL_EXPORT ByteAddress {
 public:
  using Bytes = std::array<std::uint8_t, N>;

  constexpr ByteAddress() noexcept = default;
  constexpr explicit ByteAddress(Bytes const& bytes) noexcept : bytes_(bytes) {}
  ByteAddress(Zel::NboAttrLog::In* in, Zel::StreamBogon);

  Bytes const& bytes() const noexcept { return bytes_; }
  std::uint32_t hash() const noexcept { return Zel::hashBytes(bytes_.data(), N); }
  void write(Zel::Ptr<Zel::NboAttrLog::Out> const& out) const;

  bool operator==(ByteAddress const& other) const noexcept {
    return std::memcmp(bytes_.data(), other.bytes_.data(), N) == 0;
  }
  std::strong_ordering operator<=>(ByteAddress const&) const noexcept = default;

 private:
  Bytes bytes_{};
};

class ZEL_EXPORT EthAddr : public ByteAddress<6> {
 public:
  using ByteAddress::ByteAddress;
  /// Six pairs of hexadecimal digits, as in "02:00:00:00:00:01".
  explicit EthAddr(std::string_view text);
  static Zel::ZelType* _fwkType();
  Zel::String8 stringValue() const;
};

class ZEL_EXPORT IpAddr : public ByteAddress<4> {
 public:
  using ByteAddress::ByteAddress;
  explicit IpAddr(std::string_view text);
  static Zel::ZelType* _fwkType();
  Zel::String8 stringValue() const;
};

class ZEL_EXPORT Ip6Addr : public ByteAddress<16> {
 public:
  using ByteAddress::ByteAddress;
  explicit Ip6Addr(std::string_view text);
  static Zel::ZelType* _fwkType();
  Zel::String8 stringValue() const;
};

/// An address of either family. The default is of neither, and its text is "none".
class ZEL_EXPORT IpGenAddr {
 public:
  enum class Family : std::uint32_t { none = 0, ipv4 = 4, ipv6 = 6 };

  constexpr IpGenAddr() noexcept = default;
  explicit IpGenAddr(IpAddr const& address) noexcept;
  explicit IpGenAddr(Ip6Addr const& address) noexcept : family_(Family::ipv6), address_(address) {}
  explicit IpGenAddr(std::string_view text);
  IpGenAddr(Zel::NboAttrLog::In* in, Zel::StreamBogon);

  static Zel::ZelType* _fwkType();
  Family family() const noexcept { return family_; }
  /// The first four address bytes.
  IpAddr v4Addr() const noexcept;
  /// All sixteen address bytes.
  Ip6Addr const& v6Addr() const noexcept { return address_; }

  /// Of the address bytes alone.
  std::uint32_t hash() const noexcept { return address_.hash(); }
  Zel::String8 stringValue() const;
  void write(Zel::Ptr<Zel::NboAttrLog::Out> const& out) const;
  std::strong_ordering operator<=>(IpGenAddr const&) const noexcept = default;

 private:
  Family family_ = Family::none;
  Ip6Addr address_;
};

}  // namespace Plix
