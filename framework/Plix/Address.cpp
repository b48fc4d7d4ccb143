/*
 * Converts addresses between text, raw bytes and the attribute log. Each text constructor parses
 * into a byte array first, so malformed text raises before an address exists. The general address
 * keeps either family in sixteen bytes beside a family tag, and that tag decides how they are
 * printed and written.
 */
#include "Plix/Address.h"

#include <arpa/inet.h>

#include <algorithm>
#include <charconv>

#include "Zel/attrlog/Out.h"

namespace Plix {
namespace {

constexpr std::string_view noAddress = "none";

[[noreturn]] void throwMalformed(std::string_view text, char const* what) {
  Zel::throwRangeException(Zel::valueToStrep(text) + " is not " + what);
}

template <class Address>
typename Address::Bytes parseIp(int family, std::string_view text, char const* what) {
  typename Address::Bytes bytes;
  bool const hasZeroByte = text.find('\0') != std::string_view::npos;
  if (hasZeroByte || inet_pton(family, std::string(text).c_str(), bytes.data()) != 1) {
    throwMalformed(text, what);
  }
  return bytes;
}

Zel::String8 printIp(int family, void const* bytes) {
  // Large enough for the longest IPv6 text and its final zero, hence for IPv4 too.
  char text[INET6_ADDRSTRLEN];
  return inet_ntop(family, bytes, text, sizeof text);
}

EthAddr::Bytes parseEth(std::string_view text) {
  EthAddr::Bytes bytes;
  // Six pairs and five colons make 3 * 6 - 1 = 17 characters. Checking this first keeps the
  // indexing below within the text.
  bool isValid = text.size() == 3 * bytes.size() - 1;
  for (std::size_t i = 0; isValid && i < bytes.size(); ++i) {
    char const* const digits = &text[3 * i];
    // `from_chars` accepts a single digit, so the end pointer must show that both were used. For i
    // = 1 the digits are at 3 and 4, and the colon at 2.
    isValid = std::from_chars(digits, digits + 2, bytes[i], 16).ptr == digits + 2 &&
              (i == 0 || digits[-1] == ':');
  }
  if (!isValid) throwMalformed(text, "an Ethernet address such as 02:00:00:00:00:01");
  return bytes;
}

}  // namespace

template <std::size_t N>
ByteAddress<N>::ByteAddress(Zel::NboAttrLog::In* in, Zel::StreamBogon) {
  std::copy_n(in->nextBytes(N).data(), N, bytes_.data());
}

template <std::size_t N>
void ByteAddress<N>::write(Zel::Ptr<Zel::NboAttrLog::Out> const& out) const {
  out->writeBytes(bytes_.data(), N);
}

// The member templates are defined in this source file, so a new address size needs a line here to
// link.
template class ByteAddress<4>;
template class ByteAddress<6>;
template class ByteAddress<16>;

EthAddr::EthAddr(std::string_view text) : ByteAddress(parseEth(text)) {}

Zel::String8 EthAddr::stringValue() const {
  Bytes const& b = bytes();
  return Zel::format("%02x:%02x:%02x:%02x:%02x:%02x", b[0], b[1], b[2], b[3], b[4], b[5]);
}

IpAddr::IpAddr(std::string_view text)
    : ByteAddress(parseIp<IpAddr>(AF_INET, text, "an IPv4 address")) {}

Zel::String8 IpAddr::stringValue() const { return printIp(AF_INET, bytes().data()); }

Ip6Addr::Ip6Addr(std::string_view text)
    : ByteAddress(parseIp<Ip6Addr>(AF_INET6, text, "an IPv6 address")) {}

Zel::String8 Ip6Addr::stringValue() const { return printIp(AF_INET6, bytes().data()); }

IpGenAddr::IpGenAddr(IpAddr const& address) noexcept : family_(Family::ipv4) {
  Ip6Addr::Bytes bytes{};
  std::copy(address.bytes().begin(), address.bytes().end(), bytes.begin());
  address_ = Ip6Addr(bytes);
}

IpGenAddr::IpGenAddr(std::string_view text) {
  // The member defaults already mean no address.
  if (text == noAddress) return;
  // IPv6 text has at least two colons and IPv4 text has none.
  bool const isV6 = text.find(':') != std::string_view::npos;
  *this = isV6 ? IpGenAddr(Ip6Addr(text)) : IpGenAddr(IpAddr(text));
}

IpGenAddr::IpGenAddr(Zel::NboAttrLog::In* in, Zel::StreamBogon) {
  // Must mirror `write`: the family byte tells how many address bytes to take, and after a zero
  // none follow.
  std::uint8_t const family = in->nextU8();
  if (Family{family} == Family::ipv4) {
    *this = IpGenAddr(in->next<IpAddr>());
  } else if (Family{family} == Family::ipv6) {
    *this = IpGenAddr(in->next<Ip6Addr>());
  } else if (Family{family} != Family::none) {
    Zel::throwRangeException(Zel::format("malformed record: bad address family %u", family));
  }
}

IpAddr IpGenAddr::v4Addr() const noexcept {
  // The family is not checked, so an IPv6 address yields its first four bytes.
  IpAddr::Bytes bytes;
  std::copy_n(address_.bytes().begin(), bytes.size(), bytes.begin());
  return IpAddr(bytes);
}

Zel::String8 IpGenAddr::stringValue() const {
  if (family_ == Family::none) return noAddress;
  return family_ == Family::ipv4 ? v4Addr().stringValue() : address_.stringValue();
}

void IpGenAddr::write(Zel::Ptr<Zel::NboAttrLog::Out> const& out) const {
  // One byte on the log, though the enum is 32 bits wide. Then come four address bytes, sixteen or
  // none.
  out << static_cast<std::uint8_t>(family_);
  if (family_ == Family::ipv4) out << v4Addr();
  if (family_ == Family::ipv6) out << address_;
}

}  // namespace Plix
