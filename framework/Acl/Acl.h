// The two entities of the ACL model that other models hold as children. They have a name and no
// attribute of their own. Their parent makes and owns them.
#pragma once

#include "Zel/core/Entity.h"

namespace Acl {

class ZEL_EXPORT ServiceAclTypeVrfMap final : public Zel::Entity {
 public:
  class NotifieeConst;
  class Notifiee;
  class ZelNboAttrLogSa;

  explicit ServiceAclTypeVrfMap(Zel::Name name);
  ~ServiceAclTypeVrfMap() override;

  static Zel::ZelType* _fwkType();
  Zel::ZelType* fwkType() const override { return _fwkType(); }

 private:
  NboAttrLogSaClass const* nboAttrLogSaClass() const override;
};

class ServiceAclTypeVrfMap::NotifieeConst : public Zel::NotifieeOf<ServiceAclTypeVrfMap> {};
class ServiceAclTypeVrfMap::Notifiee : public ServiceAclTypeVrfMap::NotifieeConst {};

class ZEL_EXPORT StatusService final : public Zel::Entity {
 public:
  class NotifieeConst;
  class Notifiee;
  class ZelNboAttrLogSa;

  explicit StatusService(Zel::Name name);
  ~StatusService() override;

  static Zel::ZelType* _fwkType();
  Zel::ZelType* fwkType() const override { return _fwkType(); }

 private:
  NboAttrLogSaClass const* nboAttrLogSaClass() const override;
};

class StatusService::NotifieeConst : public Zel::NotifieeOf<StatusService> {};
class StatusService::Notifiee : public StatusService::NotifieeConst {};

}  // namespace Acl
