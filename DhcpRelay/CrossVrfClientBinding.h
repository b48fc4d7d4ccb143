// Schema/model/Fwd.h says who owns what, and what each kind of operation does and can raise.
#pragma once

#include "DhcpRelay/VrfIpPair.h"
#include "Schema/model/Fwd.h"

namespace Ip::Helper::DhcpRelay {

/// A client whose DHCP traffic crosses VRFs: a member of ClientContext::crossVrfClientBinding.
class ZEL_EXPORT CrossVrfClientBinding final : public Schema::Member {
 public:
  class NotifieeConst;
  class Notifiee;
  class ZEL_HIDDEN _Type;
  class ZEL_HIDDEN GenericIf_;
  class ZelNboAttrLogSa;
  struct Attr;
  template <class Base>
  class ZEL_HIDDEN Reactors;

  // The address given here is final: chaddr_ is const and has no writer. A binding for another
  // address has to be another object under its own key.
  explicit CrossVrfClientBinding(Plix::EthAddr const& chaddr);
  ~CrossVrfClientBinding() override;

  static Zel::ZelType* _fwkType();
  Zel::ZelType* fwkType() const override { return _fwkType(); }
  Zel::String8 attributeString(Zel::AttributeId id) const override;

  // Returns a copy and goes through touched, so it counts as a read. Code that needs the key for
  // bookkeeping uses fwkKey instead.
  Plix::EthAddr chaddr() const { return touched(chaddr_); }
  /// The key, read without counting as a read.
  Plix::EthAddr const& fwkKey() const noexcept { return chaddr_; }
  // Reads chaddr_ directly, so printing the key does not count as a read either.
  Zel::String8 keyString() const override { return chaddr_.stringValue(); }

  // Handed out by value, so altering the result does not alter the binding. VRF and address are
  // written together through ingressVrfIpIs, which takes a whole pair.
  VrfIpPair ingressVrfIp() const { return touched(ingressVrfIp_); }
  void ingressVrfIpIs(VrfIpPair const& value);

  VrfIpPair egressVrfIp() const { return touched(egressVrfIp_); }
  void egressVrfIpIs(VrfIpPair const& value);

  VrfIpPair serverVrfIp() const { return touched(serverVrfIp_); }
  void serverVrfIpIs(VrfIpPair const& value);

 private:
  NboAttrLogSaClass const* nboAttrLogSaClass() const override;

  Plix::EthAddr const chaddr_;
  // All three pairs start default-constructed, so a new binding knows its client but not yet its
  // VRFs or addresses.
  VrfIpPair ingressVrfIp_;
  VrfIpPair egressVrfIp_;
  VrfIpPair serverVrfIp_;
};

class ZEL_EXPORT CrossVrfClientBinding::NotifieeConst
    : public Zel::NotifieeOf<CrossVrfClientBinding> {
 public:
  ~NotifieeConst() override;

  // One callback for each pair that can change; chaddr has none because it is const.
  virtual void onIngressVrfIp() {}
  virtual void onEgressVrfIp() {}
  virtual void onServerVrfIp() {}
};

class ZEL_EXPORT CrossVrfClientBinding::Notifiee : public CrossVrfClientBinding::NotifieeConst {
 public:
  ~Notifiee() override;
};

ZEL_EXPORT Zel::Ptr<CrossVrfClientBinding> crossVrfClientBindingFactory(
    Plix::EthAddr const& chaddr);

}  // namespace Ip::Helper::DhcpRelay
