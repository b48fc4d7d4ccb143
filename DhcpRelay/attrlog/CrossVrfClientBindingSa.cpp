#include "DhcpRelay/attrlog/CrossVrfClientBindingSa.h"

template class Schema::StateAdapter<Ip::Helper::DhcpRelay::CrossVrfClientBinding>;

namespace Ip::Helper::DhcpRelay {

Zel::Entity::NboAttrLogSaClass const* CrossVrfClientBinding::nboAttrLogSaClass() const {
  return NboAttrLogSaClass::of<CrossVrfClientBinding>();
}

}  // namespace Ip::Helper::DhcpRelay
