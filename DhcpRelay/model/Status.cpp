/*
 * Implements the relay's overall status: a collection of IntfStatus entries by interface id, a run
 * flag, times, totals, a count of smart-relayed hosts and one ACL status child. Functions pass an
 * Attr row to a Schema helper suited to the attribute's kind: collection, scalar or child. The
 * totals are attributes of their own; nothing here derives them from the per-interface counters,
 * so code that updates one must update the other.
 */
#include "DhcpRelay/model/StatusTable.h"
#include "Schema/model/Entity.h"

namespace Ip::Helper::DhcpRelay {

Zel::Ptr<Status> statusFactory(Zel::Name name) { return Zel::make<Status>(std::move(name)); }

Status::Status(Zel::Name name) : Entity(std::move(name)) {}
// The release runs in the destructor body, while the fields still exist; they are destroyed only
// after the body ends. This is why the destructor is not defaulted like those of the notifiees.
Status::~Status() { Schema::releaseChildren(*this); }
Status::NotifieeConst::~NotifieeConst() = default;
Status::Notifiee::~Notifiee() = default;

Zel::String8 Status::attributeString(Zel::AttributeId id) const {
  return Schema::attributeString(*this, id);
}

Zel::Ptr<IntfStatus> Status::intfStatus(Plix::IntfId key) const {
  return Schema::lookup(*this, Attr::intfStatus, key);
}
// Takes just the key, since the entry is an entity with state of its own and not a flag as in a
// set. The result is a ValidPtr, where intfStatus() and newIntfStatus() give a plain Ptr.
Zel::ValidPtr<IntfStatus> Status::intfStatusIs(Plix::IntfId key) {
  return Schema::memberIs(*this, Attr::intfStatus, key);
}
Zel::Ptr<IntfStatus> Status::newIntfStatus(Plix::IntfId key) {
  return Schema::newMember(*this, Attr::intfStatus, key);
}
Zel::Ptr<IntfStatus> Status::intfStatusDel(Plix::IntfId key) {
  return Schema::memberDel(*this, Attr::intfStatus, key);
}
// The iterator is passed by non-const reference so that the helper can change the caller's
// position during a walk.
Zel::Ptr<IntfStatus> Status::intfStatusDel(IntfStatusMap::Iterator& it) {
  return Schema::memberDel(*this, Attr::intfStatus, it);
}
void Status::intfStatusDelAll() { Schema::memberDelAll(*this, Attr::intfStatus); }
void Status::intfStatusNotify(Plix::IntfId key) { Schema::notify(*this, Attr::intfStatus, key); }

void Status::runControlIs(bool value) { Schema::assign(*this, Attr::runControl, value); }

// Sets the time alone. The totals and the entries in intfStatus keep their values unless the
// caller resets them too.
void Status::lastResetAllTimeIs(double const& value) {
  Schema::assign(*this, Attr::lastResetAllTime, value);
}

void Status::totalRequestsReceivedIs(unsigned long long const& value) {
  Schema::assign(*this, Attr::totalRequestsReceived, value);
}
// The delta and the result are both unsigned long long, so a total cannot be lowered by a negative
// delta; setting it through totalRequestsReceivedIs is the way down.
unsigned long long Status::totalRequestsReceivedInc(unsigned long long const& delta) {
  return Schema::increment(*this, Attr::totalRequestsReceived, delta);
}

void Status::totalRequestsForwardedIs(unsigned long long const& value) {
  Schema::assign(*this, Attr::totalRequestsForwarded, value);
}
unsigned long long Status::totalRequestsForwardedInc(unsigned long long const& delta) {
  return Schema::increment(*this, Attr::totalRequestsForwarded, delta);
}

void Status::totalRequestsDroppedIs(unsigned long long const& value) {
  Schema::assign(*this, Attr::totalRequestsDropped, value);
}
unsigned long long Status::totalRequestsDroppedInc(unsigned long long const& delta) {
  return Schema::increment(*this, Attr::totalRequestsDropped, delta);
}

void Status::totalRepliesReceivedIs(unsigned long long const& value) {
  Schema::assign(*this, Attr::totalRepliesReceived, value);
}
unsigned long long Status::totalRepliesReceivedInc(unsigned long long const& delta) {
  return Schema::increment(*this, Attr::totalRepliesReceived, delta);
}

void Status::totalRepliesForwardedIs(unsigned long long const& value) {
  Schema::assign(*this, Attr::totalRepliesForwarded, value);
}
unsigned long long Status::totalRepliesForwardedInc(unsigned long long const& delta) {
  return Schema::increment(*this, Attr::totalRepliesForwarded, delta);
}

void Status::totalRepliesDroppedIs(unsigned long long const& value) {
  Schema::assign(*this, Attr::totalRepliesDropped, value);
}
unsigned long long Status::totalRepliesDroppedInc(unsigned long long const& delta) {
  return Schema::increment(*this, Attr::totalRepliesDropped, delta);
}

void Status::numSmartRelayedHostsIs(unsigned int value) {
  Schema::assign(*this, Attr::numSmartRelayedHosts, value);
}
unsigned int Status::numSmartRelayedHostsInc(unsigned int delta) {
  return Schema::increment(*this, Attr::numSmartRelayedHosts, delta);
}
// The one decrement in this class: this attribute can fall as well as rise, unlike the totals. It
// is unsigned, so it has no value below 0 to represent a delta larger than the count.
unsigned int Status::numSmartRelayedHostsDec(unsigned int delta) {
  return Schema::decrement(*this, Attr::numSmartRelayedHosts, delta);
}

void Status::counterUpdateTimeIs(double const& value) {
  Schema::assign(*this, Attr::counterUpdateTime, value);
}

// The name identifies the child to be held, not a slot among several: there is a single
// aclStatusService field.
Zel::ValidPtr<Acl::StatusService> Status::aclStatusServiceIs(Zel::Name name) {
  return Schema::childIs(*this, Attr::aclStatusService, name);
}
Zel::Ptr<Acl::StatusService> Status::newAclStatusService(Zel::Name name) {
  return Schema::newChild(*this, Attr::aclStatusService, name);
}
// Needs no name, because the row alone determines which child is meant.
Zel::Ptr<Acl::StatusService> Status::aclStatusServiceDel() {
  return Schema::childDel(*this, Attr::aclStatusService);
}

}  // namespace Ip::Helper::DhcpRelay
