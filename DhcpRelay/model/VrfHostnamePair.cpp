/*
 * Gives the VRF and hostname pair its hash and its text and log conversions. Text parsing and log
 * reading are constructors that let Schema helpers fill in the pair, and the free functions build
 * on them or do the reverse.
 */
#include "DhcpRelay/model/VrfHostnamePairTable.h"
#include "Schema/model/Value.h"

namespace Ip::Helper::DhcpRelay {

VrfHostnamePair::VrfHostnamePair(Schema::TextPosition& it, Schema::TextPosition const& end) {
  Schema::parseValue(*this, it, end);
}

VrfHostnamePair::VrfHostnamePair(Zel::NboAttrLog::In* in, Zel::StreamBogon) {
  Schema::readValue(*this, *in);
}

// The one-at-a-time hash of the two strings' hashes, each least significant byte first.
std::uint32_t VrfHostnamePair::hash() const noexcept {
  // Starting from 0, a zero byte leaves h at 0, so two zero hashes give 0. A first byte of 1 gives
  // 1, then 1025, then 1041.
  std::uint32_t h = 0;
  for (std::uint32_t const word : {vrfName_.hash(), hostname_.hash()}) {
    for (int shift = 0; shift < 32; shift += 8) {
      // The shift binds tighter than the mask: for 0x01020304 the bytes added are 4, 3, 2 and 1.
      h += word >> shift & 0xff;
      h += h << 10;
      h ^= h >> 6;
    }
  }
  h += h << 3;
  h ^= h >> 11;
  return h + (h << 15);
}

Zel::String8 valueToStrep(VrfHostnamePair const& pair) { return Schema::valueText(pair); }

VrfHostnamePair sequenceToValue(Schema::TextPosition& it, Schema::TextPosition const& end,
                                VrfHostnamePair*) {
  return {it, end};
}

std::ostream& operator<<(std::ostream& stream, VrfHostnamePair const& pair) {
  return stream << valueToStrep(pair);
}

Zel::Ptr<Zel::NboAttrLog::Out> const& operator<<(Zel::Ptr<Zel::NboAttrLog::Out> const& out,
                                                 VrfHostnamePair const& pair) {
  return Schema::writeValue(out, pair);
}

}  // namespace Ip::Helper::DhcpRelay
