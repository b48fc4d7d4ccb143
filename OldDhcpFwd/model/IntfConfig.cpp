#include "OldDhcpFwd/model/IntfConfigTable.h"
#include "Schema/model/Entity.h"

namespace Ip::Dhcp::Relay {

Zel::Ptr<IntfConfig> intfConfigFactory(Zel::Name name) {
  return Zel::make<IntfConfig>(std::move(name));
}

IntfConfig::IntfConfig(Zel::Name name) : Schema::Member(std::move(name)) {}
IntfConfig::~IntfConfig() = default;
IntfConfig::NotifieeConst::~NotifieeConst() = default;
IntfConfig::Notifiee::~Notifiee() = default;

Zel::String8 IntfConfig::attributeString(Zel::AttributeId id) const {
  return Schema::attributeString(*this, id);
}

void IntfConfig::clientAllowedIs(bool value) { Schema::assign(*this, Attr::clientAllowed, value); }

void IntfConfig::circuitIdIs(Zel::String8 value) { Schema::assign(*this, Attr::circuitId, value); }

void IntfConfig::serverAllowedIs(bool value) { Schema::assign(*this, Attr::serverAllowed, value); }

}  // namespace Ip::Dhcp::Relay
