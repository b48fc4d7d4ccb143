// Schema/model/Fwd.h says who owns what, and what each kind of operation does and can raise.
#pragma once

#include "DhcpRelay/Enums.h"
#include "DhcpRelay/VrfHostnamePair.h"
#include "DhcpRelay/VrfIpPair.h"
#include "Schema/model/Fwd.h"

namespace Ip::Helper::DhcpRelay {

/// How one interface relays: a member of Config::intfConfig, named after the interface.
class ZEL_EXPORT IntfConfig final : public Schema::Member {
 public:
  class NotifieeConst;
  class Notifiee;
  class ZEL_HIDDEN _Type;
  class ZEL_HIDDEN GenericIf_;
  class ZelNboAttrLogSa;
  struct Attr;
  template <class Base>
  class ZEL_HIDDEN Reactors;

  using ServerIpSet = Schema::SetOf<VrfIpPair>;
  using ZelServerIp = ServerIpSet::MemberType;
  using ServerIp6Set = Schema::SetOf<Plix::Ip6Addr>;
  using ZelServerIp6 = ServerIp6Set::MemberType;
  using ServerHostnameSet = Schema::SetOf<VrfHostnamePair>;
  using ZelServerHostname = ServerHostnameSet::MemberType;

  // The name serves twice: it identifies the interface in Config::intfConfig, and it becomes the
  // first value of circuitId_.
  explicit IntfConfig(Zel::Name name);
  ~IntfConfig() override;

  static Zel::ZelType* _fwkType();
  Zel::ZelType* fwkType() const override { return _fwkType(); }
  Zel::String8 attributeString(Zel::AttributeId id) const override;

  /// The servers given by address and VRF.
  ServerIpSet const& serverIp() const { return touched(serverIp_); }
  // Answers for one key with a bool. The members are plain values rather than entities, so lookup
  // and deletion here deal in bool where the collections of Config return a Ptr.
  bool serverIp(VrfIpPair const& key) const;
  void serverIpIs(VrfIpPair const& key, bool flag);
  Zel::Ptr<ZelServerIp> newServerIp(VrfIpPair const& key, bool flag);
  bool serverIpDel(VrfIpPair const& key);
  // The iterator is a non-const reference and may be changed by the call, so continue a walk from
  // the caller's variable and not from an earlier copy.
  bool serverIpDel(ServerIpSet::Iterator& it);
  void serverIpDelAll();
  void serverIpNotify(VrfIpPair const& key);

  /// The servers given by IPv6 address.
  ServerIp6Set const& serverIp6() const { return touched(serverIp6_); }
  // The key is the bare address, with no VRF beside it. The same IPv6 address in two VRFs is
  // therefore a single key here, whereas a serverIp key carries its VRF along.
  bool serverIp6(Plix::Ip6Addr const& key) const;
  void serverIp6Is(Plix::Ip6Addr const& key, bool flag);
  Zel::Ptr<ZelServerIp6> newServerIp6(Plix::Ip6Addr const& key, bool flag);
  bool serverIp6Del(Plix::Ip6Addr const& key);
  bool serverIp6Del(ServerIp6Set::Iterator& it);
  void serverIp6DelAll();
  void serverIp6Notify(Plix::Ip6Addr const& key);

  /// The servers given by host name and VRF.
  ServerHostnameSet const& serverHostname() const { return touched(serverHostname_); }
  // The key carries the VRF as well as the host name, so a lookup has to supply both.
  bool serverHostname(VrfHostnamePair const& key) const;
  void serverHostnameIs(VrfHostnamePair const& key, bool flag);
  Zel::Ptr<ZelServerHostname> newServerHostname(VrfHostnamePair const& key, bool flag);
  bool serverHostnameDel(VrfHostnamePair const& key);
  bool serverHostnameDel(ServerHostnameSet::Iterator& it);
  void serverHostnameDelAll();
  void serverHostnameNotify(VrfHostnamePair const& key);

  /// The entity's name at first.
  Zel::String8 circuitId() const { return touched(circuitId_); }
  void circuitIdIs(Zel::String8 value);

  /// Any number is stored, also one without a name.
  SmartRelayEnabled smartRelay() const { return touched(smartRelay_); }
  // The enumeration has a fixed 32-bit underlying type, so a value such as 7 is legal in the
  // variable and comes back from smartRelay unchanged. Code that switches on it needs a branch for
  // numbers other than 0, 1 and 2.
  void smartRelayIs(SmartRelayEnabled value);

 private:
  NboAttrLogSaClass const* nboAttrLogSaClass() const override;

  ServerIpSet serverIp_;
  ServerIp6Set serverIp6_;
  ServerHostnameSet serverHostname_;
  // Base classes are constructed before members, so name() can already be called here. The
  // initializer runs once per object; a later circuitIdIs replaces the text, and nothing in this
  // initializer brings the name back.
  Zel::String8 circuitId_ = name();
  // Until it is written, the interface follows Config::smartRelayGlobal.
  SmartRelayEnabled smartRelay_ = srDefault;
};

class ZEL_EXPORT IntfConfig::NotifieeConst : public Zel::NotifieeOf<IntfConfig> {
 public:
  ~NotifieeConst() override;

  // Each of the three server sets has the same trio of callbacks: one with the key, one ending in
  // zelImmediate, and one without arguments. A reactor that cares about servers in general has to
  // cover all three sets, since they report separately.
  virtual void onServerIp(VrfIpPair const&) {}
  virtual void onServerIpzelImmediate() {}
  virtual void onServerIp() {}
  virtual void onServerIp6(Plix::Ip6Addr const&) {}
  virtual void onServerIp6zelImmediate() {}
  virtual void onServerIp6() {}
  virtual void onServerHostname(VrfHostnamePair const&) {}
  virtual void onServerHostnamezelImmediate() {}
  virtual void onServerHostname() {}
  virtual void onCircuitId() {}
  virtual void onSmartRelay() {}
};

class ZEL_EXPORT IntfConfig::Notifiee : public IntfConfig::NotifieeConst {
 public:
  ~Notifiee() override;
};

ZEL_EXPORT Zel::Ptr<IntfConfig> intfConfigFactory(Zel::Name name);

}  // namespace Ip::Helper::DhcpRelay
