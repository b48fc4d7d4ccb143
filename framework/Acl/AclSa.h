// The state adapters of the ACL entities. Their connection owns them.
#pragma once

#include "Acl/Acl.h"
#include "Zel/attrlog/ZelNboAttrLogSa.h"

namespace Acl {

class ZEL_EXPORT ServiceAclTypeVrfMap::ZelNboAttrLogSa final
    : public Zel::BareNboAttrLogSa<ServiceAclTypeVrfMap> {
  using BareNboAttrLogSa::BareNboAttrLogSa;
};

class ZEL_EXPORT StatusService::ZelNboAttrLogSa final
    : public Zel::BareNboAttrLogSa<StatusService> {
  using BareNboAttrLogSa::BareNboAttrLogSa;
};

}  // namespace Acl
