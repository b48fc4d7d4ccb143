// Schema/model/Fwd.h says who owns what, and what each kind of operation does and can raise.
#pragma once

#include "Acl/Acl.h"
#include "DhcpRelay/IntfConfig.h"
#include "Schema/model/Fwd.h"

namespace Ip::Helper::DhcpRelay {

/// The relay's configuration.
class ZEL_EXPORT Config final : public Zel::Entity {
 public:
  // Declared here so that they can be named as members; the two notifiee classes get their bodies
  // after Config, because they derive from a template over it.
  class NotifieeConst;
  class Notifiee;
  class ZEL_HIDDEN _Type;
  class ZEL_HIDDEN GenericIf_;
  class ZelNboAttrLogSa;
  struct Attr;
  template <class Base>
  class ZEL_HIDDEN Reactors;

  using IntfConfigMap = Schema::CollectionOf<IntfConfig, Zel::Name>;

  explicit Config(Zel::Name name);
  ~Config() override;

  static Zel::ZelType* _fwkType();
  Zel::ZelType* fwkType() const override { return _fwkType(); }
  Zel::String8 attributeString(Zel::AttributeId id) const override;

  /// The interfaces that relay.
  IntfConfigMap const& intfConfig() const { return touched(intfConfig_); }
  // Shares its name with the whole-map reader above; the argument picks the overload. This one
  // yields a Ptr for a single interface, so allow for null.
  Zel::Ptr<IntfConfig> intfConfig(Zel::Name key) const;
  Zel::ValidPtr<IntfConfig> intfConfigIs(Zel::Name key);
  Zel::Ptr<IntfConfig> newIntfConfig(Zel::Name key);
  Zel::Ptr<IntfConfig> intfConfigDel(Zel::Name key);
  Zel::Ptr<IntfConfig> intfConfigDel(IntfConfigMap::Iterator& it);
  void intfConfigDelAll();
  void intfConfigNotify(Zel::Name key);

  bool circuitIdOptOn() const { return touched(circuitIdOptOn_); }
  // Each of the three switches follows one pattern: a reader that goes through touched, an ...Is
  // writer, and an on... callback without arguments in NotifieeConst.
  void circuitIdOptOnIs(bool value);

  bool alwaysOn() const { return touched(alwaysOn_); }
  void alwaysOnIs(bool value);

  // The fallback for interfaces whose IntfConfig::smartRelay is srDefault. With true here, an
  // srDefault interface uses smart relay while one set to srOff does not; srOn needs no help from
  // this switch.
  bool smartRelayGlobal() const { return touched(smartRelayGlobal_); }
  void smartRelayGlobalIs(bool value);

  /// The ACLs that guard the service; none at first.
  Zel::Ptr<Acl::ServiceAclTypeVrfMap> serviceAclTypeVrfMap() const {
    return touched(serviceAclTypeVrfMap_);
  }
  // Config holds at most one such map, so the name is not a lookup key as it is in intfConfigIs.
  // That is also why serviceAclTypeVrfMapDel takes no argument.
  Zel::ValidPtr<Acl::ServiceAclTypeVrfMap> serviceAclTypeVrfMapIs(Zel::Name name);
  Zel::Ptr<Acl::ServiceAclTypeVrfMap> newServiceAclTypeVrfMap(Zel::Name name);
  Zel::Ptr<Acl::ServiceAclTypeVrfMap> serviceAclTypeVrfMapDel();

 private:
  NboAttrLogSaClass const* nboAttrLogSaClass() const override;

  IntfConfigMap intfConfig_;
  bool circuitIdOptOn_ = false;
  bool alwaysOn_ = false;
  bool smartRelayGlobal_ = false;
  Zel::Ptr<Acl::ServiceAclTypeVrfMap> serviceAclTypeVrfMap_;
};

class ZEL_EXPORT Config::NotifieeConst : public Zel::NotifieeOf<Config> {
 public:
  ~NotifieeConst() override;

  // The overload with a Name tells which interface is concerned; the one without gives no key, so
  // a handler there has to consult the collection itself.
  virtual void onIntfConfig(Zel::Name) {}
  virtual void onIntfConfigzelImmediate() {}
  virtual void onIntfConfig() {}
  virtual void onCircuitIdOptOn() {}
  virtual void onAlwaysOn() {}
  virtual void onSmartRelayGlobal() {}
  virtual void onServiceAclTypeVrfMap() {}
};

class ZEL_EXPORT Config::Notifiee : public Config::NotifieeConst {
 public:
  ~Notifiee() override;
};

ZEL_EXPORT Zel::Ptr<Config> configFactory(Zel::Name name);

}  // namespace Ip::Helper::DhcpRelay
