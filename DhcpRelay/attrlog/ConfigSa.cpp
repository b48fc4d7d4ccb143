#include "DhcpRelay/attrlog/ConfigSa.h"

template class Schema::StateAdapter<Ip::Helper::DhcpRelay::Config>;

namespace Ip::Helper::DhcpRelay {

Zel::Entity::NboAttrLogSaClass const* Config::nboAttrLogSaClass() const {
  return NboAttrLogSaClass::of<Config>();
}

}  // namespace Ip::Helper::DhcpRelay
