/*
 * Implements the per-interface status record: a reset time and three counters, kept under an
 * interface id given at construction. Counters can be set or incremented, while the time can just
 * be set. Each function passes one Attr row to a Schema helper and leaves the other attributes
 * alone.
 */
#include "DhcpRelay/model/IntfStatusTable.h"
#include "Schema/model/Entity.h"

namespace Ip::Helper::DhcpRelay {

Zel::Ptr<IntfStatus> intfStatusFactory(Plix::IntfId intfId) {
  return Zel::make<IntfStatus>(std::move(intfId));
}

IntfStatus::IntfStatus(Plix::IntfId intfId) : intfId_(std::move(intfId)) {}
IntfStatus::~IntfStatus() = default;
IntfStatus::NotifieeConst::~NotifieeConst() = default;
IntfStatus::Notifiee::~Notifiee() = default;

Zel::String8 IntfStatus::attributeString(Zel::AttributeId id) const {
  return Schema::attributeString(*this, id);
}

// Names the lastResetTime row and no counter row, so recording a reset does not itself zero the
// counters; that takes separate calls of their setters.
void IntfStatus::lastResetTimeIs(double const& value) {
  Schema::assign(*this, Attr::lastResetTime, value);
}

void IntfStatus::requestsReceivedIs(unsigned long long const& value) {
  Schema::assign(*this, Attr::requestsReceived, value);
}
// Passes an amount to add, not a new total: with 10 stored, a delta of 3 is meant to give 13.
unsigned long long IntfStatus::requestsReceivedInc(unsigned long long const& delta) {
  return Schema::increment(*this, Attr::requestsReceived, delta);
}

void IntfStatus::requestsDroppedIs(unsigned long long const& value) {
  Schema::assign(*this, Attr::requestsDropped, value);
}
unsigned long long IntfStatus::requestsDroppedInc(unsigned long long const& delta) {
  return Schema::increment(*this, Attr::requestsDropped, delta);
}

void IntfStatus::repliesForwardedIs(unsigned long long const& value) {
  Schema::assign(*this, Attr::repliesForwarded, value);
}
unsigned long long IntfStatus::repliesForwardedInc(unsigned long long const& delta) {
  return Schema::increment(*this, Attr::repliesForwarded, delta);
}

}  // namespace Ip::Helper::DhcpRelay
