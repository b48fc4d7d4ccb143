#include "OldDhcpFwd/attrlog/ConfigSa.h"

template class Schema::StateAdapter<Ip::Dhcp::Relay::Config>;

namespace Ip::Dhcp::Relay {

Zel::Entity::NboAttrLogSaClass const* Config::nboAttrLogSaClass() const {
  return NboAttrLogSaClass::of<Config>();
}

}  // namespace Ip::Dhcp::Relay
