#include "DhcpRelay/attrlog/IntfConfigSa.h"

template class Schema::StateAdapter<Ip::Helper::DhcpRelay::IntfConfig>;

namespace Ip::Helper::DhcpRelay {

Zel::Entity::NboAttrLogSaClass const* IntfConfig::nboAttrLogSaClass() const {
  return NboAttrLogSaClass::of<IntfConfig>();
}

}  // namespace Ip::Helper::DhcpRelay
