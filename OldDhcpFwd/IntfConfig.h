// Schema/model/Fwd.h says who owns what, and what each kind of operation does and can raise.
#pragma once

#include "Schema/model/Fwd.h"

namespace Ip::Dhcp::Relay {

/// How one interface forwards: a member of Config::intfConfig, named after the interface.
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

  explicit IntfConfig(Zel::Name name);
  ~IntfConfig() override;

  static Zel::ZelType* _fwkType();
  Zel::ZelType* fwkType() const override { return _fwkType(); }
  Zel::String8 attributeString(Zel::AttributeId id) const override;

  bool clientAllowed() const { return touched(clientAllowed_); }
  void clientAllowedIs(bool value);

  /// Empty at first.
  Zel::String8 circuitId() const { return touched(circuitId_); }
  void circuitIdIs(Zel::String8 value);

  bool serverAllowed() const { return touched(serverAllowed_); }
  void serverAllowedIs(bool value);

 private:
  NboAttrLogSaClass const* nboAttrLogSaClass() const override;

  bool clientAllowed_ = false;
  Zel::String8 circuitId_;
  bool serverAllowed_ = false;
};

class ZEL_EXPORT IntfConfig::NotifieeConst : public Zel::NotifieeOf<IntfConfig> {
 public:
  ~NotifieeConst() override;

  virtual void onClientAllowed() {}
  virtual void onCircuitId() {}
  virtual void onServerAllowed() {}
};

class ZEL_EXPORT IntfConfig::Notifiee : public IntfConfig::NotifieeConst {
 public:
  ~Notifiee() override;
};

ZEL_EXPORT Zel::Ptr<IntfConfig> intfConfigFactory(Zel::Name name);

}  // namespace Ip::Dhcp::Relay
