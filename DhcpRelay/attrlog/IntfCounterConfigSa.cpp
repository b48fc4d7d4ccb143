#include "DhcpRelay/attrlog/IntfCounterConfigSa.h"

template class Schema::StateAdapter<Ip::Helper::DhcpRelay::IntfCounterConfig>;

namespace Ip::Helper::DhcpRelay {

Zel::Entity::NboAttrLogSaClass const* IntfCounterConfig::nboAttrLogSaClass() const {
  return NboAttrLogSaClass::of<IntfCounterConfig>();
}

}  // namespace Ip::Helper::DhcpRelay
