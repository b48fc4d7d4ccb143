/*
 * Gives the VRF and IP pair its hash and its text and log conversions, with constructors for input
 * and free functions for output.
 */
#include "DhcpRelay/model/VrfIpPairTable.h"
#include "Schema/model/Value.h"

namespace Ip::Helper::DhcpRelay {

VrfIpPair::VrfIpPair(Schema::TextPosition& it, Schema::TextPosition const& end) {
  Schema::parseValue(*this, it, end);
}

// The pointer is dereferenced unchecked, so it must not be null. The unnamed StreamBogon just
// tells this constructor from others.
VrfIpPair::VrfIpPair(Zel::NboAttrLog::In* in, Zel::StreamBogon) { Schema::readValue(*this, *in); }

// Exclusive or ignores order, and equal hashes cancel: 0x0f and 0x3c give 0x33, but two equal
// values give 0.
std::uint32_t VrfIpPair::hash() const noexcept { return ip_.v6Addr().hash() ^ vrfName_.hash(); }

Zel::String8 valueToStrep(VrfIpPair const& pair) { return Schema::valueText(pair); }

VrfIpPair sequenceToValue(Schema::TextPosition& it, Schema::TextPosition const& end, VrfIpPair*) {
  return {it, end};
}

std::ostream& operator<<(std::ostream& stream, VrfIpPair const& pair) {
  return stream << valueToStrep(pair);
}

Zel::Ptr<Zel::NboAttrLog::Out> const& operator<<(Zel::Ptr<Zel::NboAttrLog::Out> const& out,
                                                 VrfIpPair const& pair) {
  return Schema::writeValue(out, pair);
}

}  // namespace Ip::Helper::DhcpRelay
