/*
 * Implements the per-interface relay settings: three sets of servers, held as VRF and IP pairs,
 * IPv6 addresses, and VRF and hostname pairs, plus the two scalars circuitId and smartRelay. The
 * sets share one pattern of calls, and each call passes its set's Attr row to a Schema helper. The
 * row supplies the field and the reactor, so the three groups differ just in row and key type.
 */
#include "DhcpRelay/model/IntfConfigTable.h"
#include "Schema/model/Entity.h"

namespace Ip::Helper::DhcpRelay {

Zel::Ptr<IntfConfig> intfConfigFactory(Zel::Name name) {
  return Zel::make<IntfConfig>(std::move(name));
}

// The name goes to the Schema::Member base and not to a field of this class, which is why Attr has
// no Key row for it.
IntfConfig::IntfConfig(Zel::Name name) : Schema::Member(std::move(name)) {}
IntfConfig::~IntfConfig() = default;
IntfConfig::NotifieeConst::~NotifieeConst() = default;
IntfConfig::Notifiee::~Notifiee() = default;

Zel::String8 IntfConfig::attributeString(Zel::AttributeId id) const {
  return Schema::attributeString(*this, id);
}

bool IntfConfig::serverIp(VrfIpPair const& key) const {
  return Schema::lookup(*this, Attr::serverIp, key);
}
// The flag is passed on unchanged, so the effect of false is decided by memberIs and not here.
void IntfConfig::serverIpIs(VrfIpPair const& key, bool flag) {
  Schema::memberIs(*this, Attr::serverIp, key, flag);
}
// Takes the same arguments as serverIpIs but goes through newMember and returns a pointer to the
// member object instead of nothing.
Zel::Ptr<IntfConfig::ZelServerIp> IntfConfig::newServerIp(VrfIpPair const& key, bool flag) {
  return Schema::newMember(*this, Attr::serverIp, key, flag);
}
bool IntfConfig::serverIpDel(VrfIpPair const& key) {
  return Schema::memberDel(*this, Attr::serverIp, key);
}
// The iterator is a non-const reference, so memberDel can reposition the caller's iterator. A loop
// that deletes as it walks should go on from that iterator and not from a copy taken earlier.
bool IntfConfig::serverIpDel(ServerIpSet::Iterator& it) {
  return Schema::memberDel(*this, Attr::serverIp, it);
}
void IntfConfig::serverIpDelAll() { Schema::memberDelAll(*this, Attr::serverIp); }
void IntfConfig::serverIpNotify(VrfIpPair const& key) {
  Schema::notify(*this, Attr::serverIp, key);
}

// IPv6 servers are keyed by address alone: unlike the other two sets, this key has no VRF part.
bool IntfConfig::serverIp6(Plix::Ip6Addr const& key) const {
  return Schema::lookup(*this, Attr::serverIp6, key);
}
void IntfConfig::serverIp6Is(Plix::Ip6Addr const& key, bool flag) {
  Schema::memberIs(*this, Attr::serverIp6, key, flag);
}
Zel::Ptr<IntfConfig::ZelServerIp6> IntfConfig::newServerIp6(Plix::Ip6Addr const& key, bool flag) {
  return Schema::newMember(*this, Attr::serverIp6, key, flag);
}
bool IntfConfig::serverIp6Del(Plix::Ip6Addr const& key) {
  return Schema::memberDel(*this, Attr::serverIp6, key);
}
bool IntfConfig::serverIp6Del(ServerIp6Set::Iterator& it) {
  return Schema::memberDel(*this, Attr::serverIp6, it);
}
void IntfConfig::serverIp6DelAll() { Schema::memberDelAll(*this, Attr::serverIp6); }
void IntfConfig::serverIp6Notify(Plix::Ip6Addr const& key) {
  Schema::notify(*this, Attr::serverIp6, key);
}

bool IntfConfig::serverHostname(VrfHostnamePair const& key) const {
  return Schema::lookup(*this, Attr::serverHostname, key);
}
void IntfConfig::serverHostnameIs(VrfHostnamePair const& key, bool flag) {
  Schema::memberIs(*this, Attr::serverHostname, key, flag);
}
Zel::Ptr<IntfConfig::ZelServerHostname> IntfConfig::newServerHostname(VrfHostnamePair const& key,
                                                                      bool flag) {
  return Schema::newMember(*this, Attr::serverHostname, key, flag);
}
bool IntfConfig::serverHostnameDel(VrfHostnamePair const& key) {
  return Schema::memberDel(*this, Attr::serverHostname, key);
}
bool IntfConfig::serverHostnameDel(ServerHostnameSet::Iterator& it) {
  return Schema::memberDel(*this, Attr::serverHostname, it);
}
void IntfConfig::serverHostnameDelAll() { Schema::memberDelAll(*this, Attr::serverHostname); }
void IntfConfig::serverHostnameNotify(VrfHostnamePair const& key) {
  Schema::notify(*this, Attr::serverHostname, key);
}

// A scalar has one value and no key, so a plain assign replaces the whole set of calls used above.
void IntfConfig::circuitIdIs(Zel::String8 value) { Schema::assign(*this, Attr::circuitId, value); }

void IntfConfig::smartRelayIs(SmartRelayEnabled value) {
  Schema::assign(*this, Attr::smartRelay, value);
}

}  // namespace Ip::Helper::DhcpRelay
