/*
 * Tells the framework which state adapter class belongs to each of the two entities.
 */
#include "Acl/AclSa.h"

namespace Acl {

Zel::Entity::NboAttrLogSaClass const* ServiceAclTypeVrfMap::nboAttrLogSaClass() const {
  return NboAttrLogSaClass::of<ServiceAclTypeVrfMap>();
}

Zel::Entity::NboAttrLogSaClass const* StatusService::nboAttrLogSaClass() const {
  return NboAttrLogSaClass::of<StatusService>();
}

}  // namespace Acl
