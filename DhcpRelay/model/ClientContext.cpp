#include "DhcpRelay/model/ClientContextTable.h"
#include "Schema/model/Entity.h"

namespace Ip::Helper::DhcpRelay {

Zel::Ptr<ClientContext> clientContextFactory(Zel::Name name) {
  return Zel::make<ClientContext>(std::move(name));
}

ClientContext::ClientContext(Zel::Name name) : Entity(std::move(name)) {}
ClientContext::~ClientContext() { Schema::releaseChildren(*this); }
ClientContext::NotifieeConst::~NotifieeConst() = default;
ClientContext::Notifiee::~Notifiee() = default;

Zel::String8 ClientContext::attributeString(Zel::AttributeId id) const {
  return Schema::attributeString(*this, id);
}

Zel::Ptr<CrossVrfClientBinding> ClientContext::crossVrfClientBinding(
    Plix::EthAddr const& key) const {
  return Schema::lookup(*this, Attr::crossVrfClientBinding, key);
}
Zel::ValidPtr<CrossVrfClientBinding> ClientContext::crossVrfClientBindingIs(
    Plix::EthAddr const& key) {
  return Schema::memberIs(*this, Attr::crossVrfClientBinding, key);
}
Zel::Ptr<CrossVrfClientBinding> ClientContext::newCrossVrfClientBinding(Plix::EthAddr const& key) {
  return Schema::newMember(*this, Attr::crossVrfClientBinding, key);
}
Zel::Ptr<CrossVrfClientBinding> ClientContext::crossVrfClientBindingDel(Plix::EthAddr const& key) {
  return Schema::memberDel(*this, Attr::crossVrfClientBinding, key);
}
Zel::Ptr<CrossVrfClientBinding> ClientContext::crossVrfClientBindingDel(
    CrossVrfClientBindingMap::Iterator& it) {
  return Schema::memberDel(*this, Attr::crossVrfClientBinding, it);
}
void ClientContext::crossVrfClientBindingDelAll() {
  Schema::memberDelAll(*this, Attr::crossVrfClientBinding);
}
void ClientContext::crossVrfClientBindingNotify(Plix::EthAddr const& key) {
  Schema::notify(*this, Attr::crossVrfClientBinding, key);
}

}  // namespace Ip::Helper::DhcpRelay
