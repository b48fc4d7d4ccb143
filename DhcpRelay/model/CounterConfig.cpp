#include "DhcpRelay/model/CounterConfigTable.h"
#include "Schema/model/Entity.h"

namespace Ip::Helper::DhcpRelay {

Zel::Ptr<CounterConfig> counterConfigFactory(Zel::Name name) {
  return Zel::make<CounterConfig>(std::move(name));
}

CounterConfig::CounterConfig(Zel::Name name) : Entity(std::move(name)) {}
CounterConfig::~CounterConfig() { Schema::releaseChildren(*this); }
CounterConfig::NotifieeConst::~NotifieeConst() = default;
CounterConfig::Notifiee::~Notifiee() = default;

Zel::String8 CounterConfig::attributeString(Zel::AttributeId id) const {
  return Schema::attributeString(*this, id);
}

Zel::Ptr<IntfCounterConfig> CounterConfig::intfConfig(Plix::IntfId key) const {
  return Schema::lookup(*this, Attr::intfConfig, key);
}
Zel::ValidPtr<IntfCounterConfig> CounterConfig::intfConfigIs(Plix::IntfId key) {
  return Schema::memberIs(*this, Attr::intfConfig, key);
}
Zel::Ptr<IntfCounterConfig> CounterConfig::newIntfConfig(Plix::IntfId key) {
  return Schema::newMember(*this, Attr::intfConfig, key);
}
Zel::Ptr<IntfCounterConfig> CounterConfig::intfConfigDel(Plix::IntfId key) {
  return Schema::memberDel(*this, Attr::intfConfig, key);
}
Zel::Ptr<IntfCounterConfig> CounterConfig::intfConfigDel(IntfConfigMap::Iterator& it) {
  return Schema::memberDel(*this, Attr::intfConfig, it);
}
void CounterConfig::intfConfigDelAll() { Schema::memberDelAll(*this, Attr::intfConfig); }
void CounterConfig::intfConfigNotify(Plix::IntfId key) {
  Schema::notify(*this, Attr::intfConfig, key);
}

void CounterConfig::resetAllCountersTriggerIs(unsigned char value) {
  Schema::assign(*this, Attr::resetAllCountersTrigger, value);
}
unsigned char CounterConfig::resetAllCountersTriggerInc(unsigned char delta) {
  return Schema::increment(*this, Attr::resetAllCountersTrigger, delta);
}

void CounterConfig::counterUpdateRequestTimeIs(double const& value) {
  Schema::assign(*this, Attr::counterUpdateRequestTime, value);
}

}  // namespace Ip::Helper::DhcpRelay
