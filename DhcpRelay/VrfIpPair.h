#pragma once

#include "DhcpRelay/model/VrfPairOrder.h"
#include "L3/VrfName.h"
#include "Plix/Address.h"

namespace Ip::Helper::DhcpRelay {

/// A DHCP server given by its address within a VRF. A plain value, whose copies share their
/// strings. The constructors that read raise Zel::RangeException for malformed input.
class ZEL_EXPORT VrfIpPair : public VrfPairOrder<VrfIpPair> {
 public:
  class ZEL_HIDDEN _Type;
  class ZEL_HIDDEN GenericIf_;
  struct Attr;

  VrfIpPair() = default;
  VrfIpPair(L3::VrfName vrfName, Plix::IpGenAddr const& ip) noexcept
      : vrfName_(std::move(vrfName)), ip_(ip) {}
  /// Reads the text form, and the white space after it.
  VrfIpPair(Zel::String8::IteratorConst& it, Zel::String8::IteratorConst const& end);
  VrfIpPair(Zel::NboAttrLog::In* in, Zel::StreamBogon);

  static Zel::ZelType* _fwkType();
  Zel::ZelType* fwkType() const { return _fwkType(); }

  L3::VrfName const& vrfName() const noexcept { return vrfName_; }
  Plix::IpGenAddr const& ip() const noexcept { return ip_; }
  std::uint32_t hash() const noexcept;

 private:
  friend VrfPairOrder;
  auto const& second() const noexcept { return ip_; }

  L3::VrfName vrfName_;
  Plix::IpGenAddr ip_;
};

ZEL_EXPORT Zel::String8 valueToStrep(VrfIpPair const& pair);
ZEL_EXPORT VrfIpPair sequenceToValue(Zel::String8::IteratorConst& it,
                                     Zel::String8::IteratorConst const& end, VrfIpPair*);
ZEL_EXPORT std::ostream& operator<<(std::ostream& stream, VrfIpPair const& pair);
ZEL_EXPORT Zel::Ptr<Zel::NboAttrLog::Out> const& operator<<(
    Zel::Ptr<Zel::NboAttrLog::Out> const& out, VrfIpPair const& pair);

}  // namespace Ip::Helper::DhcpRelay
