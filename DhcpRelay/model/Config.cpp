#include "DhcpRelay/model/ConfigTable.h"
#include "Schema/model/Entity.h"

namespace Ip::Helper::DhcpRelay {

Zel::Ptr<Config> configFactory(Zel::Name name) { return Zel::make<Config>(std::move(name)); }

Config::Config(Zel::Name name) : Entity(std::move(name)) {}
Config::~Config() { Schema::releaseChildren(*this); }
Config::NotifieeConst::~NotifieeConst() = default;
Config::Notifiee::~Notifiee() = default;

Zel::String8 Config::attributeString(Zel::AttributeId id) const {
  return Schema::attributeString(*this, id);
}

Zel::Ptr<IntfConfig> Config::intfConfig(Zel::Name key) const {
  return Schema::lookup(*this, Attr::intfConfig, key);
}
Zel::ValidPtr<IntfConfig> Config::intfConfigIs(Zel::Name key) {
  return Schema::memberIs(*this, Attr::intfConfig, key);
}
Zel::Ptr<IntfConfig> Config::newIntfConfig(Zel::Name key) {
  return Schema::newMember(*this, Attr::intfConfig, key);
}
Zel::Ptr<IntfConfig> Config::intfConfigDel(Zel::Name key) {
  return Schema::memberDel(*this, Attr::intfConfig, key);
}
Zel::Ptr<IntfConfig> Config::intfConfigDel(IntfConfigMap::Iterator& it) {
  return Schema::memberDel(*this, Attr::intfConfig, it);
}
void Config::intfConfigDelAll() { Schema::memberDelAll(*this, Attr::intfConfig); }
void Config::intfConfigNotify(Zel::Name key) { Schema::notify(*this, Attr::intfConfig, key); }

void Config::circuitIdOptOnIs(bool value) { Schema::assign(*this, Attr::circuitIdOptOn, value); }

void Config::alwaysOnIs(bool value) { Schema::assign(*this, Attr::alwaysOn, value); }

void Config::smartRelayGlobalIs(bool value) {
  Schema::assign(*this, Attr::smartRelayGlobal, value);
}

Zel::ValidPtr<Acl::ServiceAclTypeVrfMap> Config::serviceAclTypeVrfMapIs(Zel::Name name) {
  return Schema::childIs(*this, Attr::serviceAclTypeVrfMap, name);
}
Zel::Ptr<Acl::ServiceAclTypeVrfMap> Config::newServiceAclTypeVrfMap(Zel::Name name) {
  return Schema::newChild(*this, Attr::serviceAclTypeVrfMap, name);
}
Zel::Ptr<Acl::ServiceAclTypeVrfMap> Config::serviceAclTypeVrfMapDel() {
  return Schema::childDel(*this, Attr::serviceAclTypeVrfMap);
}

}  // namespace Ip::Helper::DhcpRelay
