#pragma once

#include "DhcpRelay/model/VrfPairOrder.h"
#include "L3/VrfName.h"

namespace Ip::Helper::DhcpRelay {

/// A DHCP server given by its host name within a VRF. A plain value, whose copies share their
/// strings. The constructors that read raise Zel::RangeException for malformed input.
class ZEL_EXPORT VrfHostnamePair : public VrfPairOrder<VrfHostnamePair> {
 public:
  class ZEL_HIDDEN _Type;
  class ZEL_HIDDEN GenericIf_;
  struct Attr;

  VrfHostnamePair() = default;
  VrfHostnamePair(L3::VrfName vrfName, Zel::String8 hostname) noexcept
      : vrfName_(std::move(vrfName)), hostname_(std::move(hostname)) {}
  /// Reads the text form, and the white space after it.
  VrfHostnamePair(Zel::String8::IteratorConst& it, Zel::String8::IteratorConst const& end);
  VrfHostnamePair(Zel::NboAttrLog::In* in, Zel::StreamBogon);

  static Zel::ZelType* _fwkType();
  Zel::ZelType* fwkType() const { return _fwkType(); }

  L3::VrfName const& vrfName() const noexcept { return vrfName_; }
  Zel::String8 const& hostname() const noexcept { return hostname_; }
  std::uint32_t hash() const noexcept;

 private:
  friend VrfPairOrder;
  auto const& second() const noexcept { return hostname_; }

  L3::VrfName vrfName_;
  Zel::String8 hostname_;
};

ZEL_EXPORT Zel::String8 valueToStrep(VrfHostnamePair const& pair);
ZEL_EXPORT VrfHostnamePair sequenceToValue(Zel::String8::IteratorConst& it,
                                           Zel::String8::IteratorConst const& end,
                                           VrfHostnamePair*);
ZEL_EXPORT std::ostream& operator<<(std::ostream& stream, VrfHostnamePair const& pair);
ZEL_EXPORT Zel::Ptr<Zel::NboAttrLog::Out> const& operator<<(
    Zel::Ptr<Zel::NboAttrLog::Out> const& out, VrfHostnamePair const& pair);

}  // namespace Ip::Helper::DhcpRelay
