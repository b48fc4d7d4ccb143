/*
 * Builds and updates CrossVrfClientBinding, a record keyed by an Ethernet address that carries
 * three VRF and IP pairs. The address comes in through the constructor and has no setter here. A
 * pair changes through its own setter, which hands Schema::assign the Attr row naming both the
 * field and its reactor.
 */
#include "DhcpRelay/model/CrossVrfClientBindingTable.h"
#include "Schema/model/Entity.h"

namespace Ip::Helper::DhcpRelay {

Zel::Ptr<CrossVrfClientBinding> crossVrfClientBindingFactory(Plix::EthAddr const& chaddr) {
  return Zel::make<CrossVrfClientBinding>(chaddr);
}

CrossVrfClientBinding::CrossVrfClientBinding(Plix::EthAddr const& chaddr) : chaddr_(chaddr) {}
CrossVrfClientBinding::~CrossVrfClientBinding() = default;
CrossVrfClientBinding::NotifieeConst::~NotifieeConst() = default;
CrossVrfClientBinding::Notifiee::~Notifiee() = default;

// The lookup goes by id through the shared helper, so a new attribute needs no case here.
Zel::String8 CrossVrfClientBinding::attributeString(Zel::AttributeId id) const {
  return Schema::attributeString(*this, id);
}

void CrossVrfClientBinding::ingressVrfIpIs(VrfIpPair const& value) {
  Schema::assign(*this, Attr::ingressVrfIp, value);
}

void CrossVrfClientBinding::egressVrfIpIs(VrfIpPair const& value) {
  Schema::assign(*this, Attr::egressVrfIp, value);
}

void CrossVrfClientBinding::serverVrfIpIs(VrfIpPair const& value) {
  Schema::assign(*this, Attr::serverVrfIp, value);
}

}  // namespace Ip::Helper::DhcpRelay
