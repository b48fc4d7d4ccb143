#include "DhcpRelay/attrlog/IntfStatusSa.h"

template class Schema::StateAdapter<Ip::Helper::DhcpRelay::IntfStatus>;

namespace Ip::Helper::DhcpRelay {

Zel::Entity::NboAttrLogSaClass const* IntfStatus::nboAttrLogSaClass() const {
  return NboAttrLogSaClass::of<IntfStatus>();
}

}  // namespace Ip::Helper::DhcpRelay
