#include "OldDhcpFwd/model/ConfigTable.h"
#include "Schema/model/Entity.h"

namespace Ip::Dhcp::Relay {

Zel::Ptr<Config> configFactory(Zel::Name name) { return Zel::make<Config>(std::move(name)); }

Config::Config(Zel::Name name) : Entity(std::move(name)) {}
Config::~Config() { Schema::releaseChildren(*this); }
Config::NotifieeConst::~NotifieeConst() = default;
Config::Notifiee::~Notifiee() = default;

Zel::String8 Config::attributeString(Zel::AttributeId id) const {
  return Schema::attributeString(*this, id);
}

bool Config::serverIp(Plix::IpAddr key) const { return Schema::lookup(*this, Attr::serverIp, key); }
void Config::serverIpIs(Plix::IpAddr key, bool flag) {
  Schema::memberIs(*this, Attr::serverIp, key, flag);
}
Zel::Ptr<Config::ZelServerIp> Config::newServerIp(Plix::IpAddr key, bool flag) {
  return Schema::newMember(*this, Attr::serverIp, key, flag);
}
bool Config::serverIpDel(Plix::IpAddr key) { return Schema::memberDel(*this, Attr::serverIp, key); }
bool Config::serverIpDel(ServerIpSet::Iterator& it) {
  return Schema::memberDel(*this, Attr::serverIp, it);
}
void Config::serverIpDelAll() { Schema::memberDelAll(*this, Attr::serverIp); }
void Config::serverIpNotify(Plix::IpAddr key) { Schema::notify(*this, Attr::serverIp, key); }

bool Config::serverIntf(Zel::String8 key) const {
  return Schema::lookup(*this, Attr::serverIntf, key);
}
void Config::serverIntfIs(Zel::String8 key, bool flag) {
  Schema::memberIs(*this, Attr::serverIntf, key, flag);
}
Zel::Ptr<Config::ZelServerIntf> Config::newServerIntf(Zel::String8 key, bool flag) {
  return Schema::newMember(*this, Attr::serverIntf, key, flag);
}
bool Config::serverIntfDel(Zel::String8 key) {
  return Schema::memberDel(*this, Attr::serverIntf, key);
}
bool Config::serverIntfDel(ServerIntfSet::Iterator& it) {
  return Schema::memberDel(*this, Attr::serverIntf, it);
}
void Config::serverIntfDelAll() { Schema::memberDelAll(*this, Attr::serverIntf); }
void Config::serverIntfNotify(Zel::String8 key) { Schema::notify(*this, Attr::serverIntf, key); }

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

void Config::logVerboseIs(bool value) { Schema::assign(*this, Attr::logVerbose, value); }

}  // namespace Ip::Dhcp::Relay
