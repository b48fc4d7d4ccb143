#include "DhcpRelay/attrlog/StatusSa.h"

template class Schema::StateAdapter<Ip::Helper::DhcpRelay::Status>;

namespace Ip::Helper::DhcpRelay {

Zel::Entity::NboAttrLogSaClass const* Status::nboAttrLogSaClass() const {
  return NboAttrLogSaClass::of<Status>();
}

}  // namespace Ip::Helper::DhcpRelay
