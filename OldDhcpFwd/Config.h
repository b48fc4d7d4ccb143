// Schema/model/Fwd.h says who owns what, and what each kind of operation does and can raise.
#pragma once

#include "OldDhcpFwd/IntfConfig.h"
#include "Plix/Address.h"
#include "Schema/model/Fwd.h"

namespace Ip::Dhcp::Relay {

/// The legacy forwarding configuration.
class ZEL_EXPORT Config final : public Zel::Entity {
 public:
  class NotifieeConst;
  class Notifiee;
  class ZEL_HIDDEN _Type;
  class ZEL_HIDDEN GenericIf_;
  class ZelNboAttrLogSa;
  struct Attr;
  template <class Base>
  class ZEL_HIDDEN Reactors;

  using ServerIpSet = Schema::SetOf<Plix::IpAddr>;
  using ZelServerIp = ServerIpSet::MemberType;
  using ServerIntfSet = Schema::SetOf<Zel::String8>;
  using ZelServerIntf = ServerIntfSet::MemberType;
  using IntfConfigMap = Schema::CollectionOf<IntfConfig, Zel::Name>;

  explicit Config(Zel::Name name);
  ~Config() override;

  static Zel::ZelType* _fwkType();
  Zel::ZelType* fwkType() const override { return _fwkType(); }
  Zel::String8 attributeString(Zel::AttributeId id) const override;

  /// The servers given by address.
  ServerIpSet const& serverIp() const { return touched(serverIp_); }
  bool serverIp(Plix::IpAddr key) const;
  void serverIpIs(Plix::IpAddr key, bool flag);
  Zel::Ptr<ZelServerIp> newServerIp(Plix::IpAddr key, bool flag);
  bool serverIpDel(Plix::IpAddr key);
  bool serverIpDel(ServerIpSet::Iterator& it);
  void serverIpDelAll();
  void serverIpNotify(Plix::IpAddr key);

  /// The names of the interfaces that lead to servers.
  ServerIntfSet const& serverIntf() const { return touched(serverIntf_); }
  bool serverIntf(Zel::String8 key) const;
  void serverIntfIs(Zel::String8 key, bool flag);
  Zel::Ptr<ZelServerIntf> newServerIntf(Zel::String8 key, bool flag);
  bool serverIntfDel(Zel::String8 key);
  bool serverIntfDel(ServerIntfSet::Iterator& it);
  void serverIntfDelAll();
  void serverIntfNotify(Zel::String8 key);

  /// The interfaces that forward.
  IntfConfigMap const& intfConfig() const { return touched(intfConfig_); }
  Zel::Ptr<IntfConfig> intfConfig(Zel::Name key) const;
  Zel::ValidPtr<IntfConfig> intfConfigIs(Zel::Name key);
  Zel::Ptr<IntfConfig> newIntfConfig(Zel::Name key);
  Zel::Ptr<IntfConfig> intfConfigDel(Zel::Name key);
  Zel::Ptr<IntfConfig> intfConfigDel(IntfConfigMap::Iterator& it);
  void intfConfigDelAll();
  void intfConfigNotify(Zel::Name key);

  bool logVerbose() const { return touched(logVerbose_); }
  void logVerboseIs(bool value);

 private:
  NboAttrLogSaClass const* nboAttrLogSaClass() const override;

  ServerIpSet serverIp_;
  ServerIntfSet serverIntf_;
  IntfConfigMap intfConfig_;
  bool logVerbose_ = false;
};

class ZEL_EXPORT Config::NotifieeConst : public Zel::NotifieeOf<Config> {
 public:
  ~NotifieeConst() override;

  virtual void onServerIp(Plix::IpAddr) {}
  virtual void onServerIpzelImmediate() {}
  virtual void onServerIp() {}
  virtual void onServerIntf(Zel::String8) {}
  virtual void onServerIntfzelImmediate() {}
  virtual void onServerIntf() {}
  virtual void onIntfConfig(Zel::Name) {}
  virtual void onIntfConfigzelImmediate() {}
  virtual void onIntfConfig() {}
  virtual void onLogVerbose() {}
};

class ZEL_EXPORT Config::Notifiee : public Config::NotifieeConst {
 public:
  ~Notifiee() override;
};

ZEL_EXPORT Zel::Ptr<Config> configFactory(Zel::Name name);

}  // namespace Ip::Dhcp::Relay
