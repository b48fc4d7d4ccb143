/*
 * Instantiates the state adapter of ClientContext in this one place and ties the entity to its
 * adapter class.
 */
#include "DhcpRelay/attrlog/ClientContextSa.h"

template class Schema::StateAdapter<Ip::Helper::DhcpRelay::ClientContext>;

namespace Ip::Helper::DhcpRelay {

Zel::Entity::NboAttrLogSaClass const* ClientContext::nboAttrLogSaClass() const {
  return NboAttrLogSaClass::of<ClientContext>();
}

}  // namespace Ip::Helper::DhcpRelay
