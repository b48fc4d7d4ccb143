/*
 * Implements a per-interface record with a single changeable attribute, resetCountersTrigger,
 * which can be set outright or stepped by an amount.
 */
#include "DhcpRelay/model/IntfCounterConfigTable.h"
#include "Schema/model/Entity.h"

namespace Ip::Helper::DhcpRelay {

Zel::Ptr<IntfCounterConfig> intfCounterConfigFactory(Plix::IntfId intfId) {
  return Zel::make<IntfCounterConfig>(std::move(intfId));
}

IntfCounterConfig::IntfCounterConfig(Plix::IntfId intfId) : intfId_(std::move(intfId)) {}
IntfCounterConfig::~IntfCounterConfig() = default;
IntfCounterConfig::NotifieeConst::~NotifieeConst() = default;
IntfCounterConfig::Notifiee::~Notifiee() = default;

Zel::String8 IntfCounterConfig::attributeString(Zel::AttributeId id) const {
  return Schema::attributeString(*this, id);
}

void IntfCounterConfig::resetCountersTriggerIs(unsigned char value) {
  Schema::assign(*this, Attr::resetCountersTrigger, value);
}
// The counter is an unsigned char, which holds 0 to 255. Starting at 0, steps of 1 use up that
// range after 255 calls, so the value cannot serve as a running total.
unsigned char IntfCounterConfig::resetCountersTriggerInc(unsigned char delta) {
  return Schema::increment(*this, Attr::resetCountersTrigger, delta);
}

}  // namespace Ip::Helper::DhcpRelay
