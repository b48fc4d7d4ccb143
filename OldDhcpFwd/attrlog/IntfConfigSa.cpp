#include "OldDhcpFwd/attrlog/IntfConfigSa.h"

template class Schema::StateAdapter<Ip::Dhcp::Relay::IntfConfig>;

namespace Ip::Dhcp::Relay {

Zel::Entity::NboAttrLogSaClass const* IntfConfig::nboAttrLogSaClass() const {
  return NboAttrLogSaClass::of<IntfConfig>();
}

}  // namespace Ip::Dhcp::Relay
