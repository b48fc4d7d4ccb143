#include "DhcpRelay/attrlog/CounterConfigSa.h"

template class Schema::StateAdapter<Ip::Helper::DhcpRelay::CounterConfig>;

namespace Ip::Helper::DhcpRelay {

Zel::Entity::NboAttrLogSaClass const* CounterConfig::nboAttrLogSaClass() const {
  return NboAttrLogSaClass::of<CounterConfig>();
}

}  // namespace Ip::Helper::DhcpRelay
