// Schema/attrlog/StateAdapter.h says who owns what, and what can be raised.
#pragma once

#include "DhcpRelay/model/IntfConfigTable.h"
#include "Schema/attrlog/StateAdapter.h"

extern template class Schema::StateAdapter<Ip::Helper::DhcpRelay::IntfConfig>;

namespace Ip::Helper::DhcpRelay {

class ZEL_EXPORT IntfConfig::ZelNboAttrLogSa final
    : public Reactors<Schema::StateAdapter<IntfConfig>> {
 public:
  class FlowOut;
  using Reactors::Reactors;

  void zelHandleServerIpSerializeSing(VrfIpPair const& key, bool value, bool deleted) {
    Schema::writeMember(*this, Attr::serverIp, key, value, deleted);
  }
  bool zelHandleServerIpSerializeColl() { return Schema::walk(*this, Attr::serverIp); }

  void zelHandleServerIp6SerializeSing(Plix::Ip6Addr const& key, bool value, bool deleted) {
    Schema::writeMember(*this, Attr::serverIp6, key, value, deleted);
  }
  bool zelHandleServerIp6SerializeColl() { return Schema::walk(*this, Attr::serverIp6); }

  void zelHandleServerHostnameSerializeSing(VrfHostnamePair const& key, bool value, bool deleted) {
    Schema::writeMember(*this, Attr::serverHostname, key, value, deleted);
  }
  bool zelHandleServerHostnameSerializeColl() { return Schema::walk(*this, Attr::serverHostname); }

  bool onCircuitId() { return zelHandleCircuitIdSerialize(); }
  bool zelHandleCircuitIdSerialize() { return react(Attr::circuitId); }
};

class ZEL_EXPORT IntfConfig::ZelNboAttrLogSa::FlowOut final : public Schema::FlowOut<IntfConfig> {
 public:
  using Schema::FlowOut<IntfConfig>::FlowOut;

  struct ZelDirtyBitSet0 : Schema::DirtyBitSet {
    using DirtyBitSet::DirtyBitSet;
    void zelServerIpHasSyncedIs(bool synced) { bitIs(Attr::serverIp, synced); }
    void zelServerIp6HasSyncedIs(bool synced) { bitIs(Attr::serverIp6, synced); }
    void zelServerHostnameHasSyncedIs(bool synced) { bitIs(Attr::serverHostname, synced); }
    void zelIsCircuitIdDirtyIs(bool dirty) { bitIs(Attr::circuitId, dirty); }
    void zelIsSmartRelayDirtyIs(bool dirty) { bitIs(Attr::smartRelay, dirty); }
  };

  using ZelZelIsServerIpDirty = Zel::KeyedFlag<VrfIpPair>;
  auto newZelIsServerIpDirty(VrfIpPair const& key, bool value) {
    return newDirtyKey(Attr::serverIp, key, value);
  }
  void zelIsServerIpDirtyIs(VrfIpPair const& key, bool value) {
    dirtyKeyIs(Attr::serverIp, key, value);
  }
  bool zelIsServerIpDirtyDel(VrfIpPair const& key) { return dirtyKeyDel(Attr::serverIp, key); }
  bool zelIsServerIpDirtyDel(Zel::FlagMap<VrfIpPair>::Iterator& it) {
    return dirtyKeyDel(Attr::serverIp, it);
  }

  using ZelZelIsServerIp6Dirty = Zel::KeyedFlag<Plix::Ip6Addr>;
  auto newZelIsServerIp6Dirty(Plix::Ip6Addr const& key, bool value) {
    return newDirtyKey(Attr::serverIp6, key, value);
  }
  void zelIsServerIp6DirtyIs(Plix::Ip6Addr const& key, bool value) {
    dirtyKeyIs(Attr::serverIp6, key, value);
  }
  bool zelIsServerIp6DirtyDel(Plix::Ip6Addr const& key) {
    return dirtyKeyDel(Attr::serverIp6, key);
  }
  bool zelIsServerIp6DirtyDel(Zel::FlagMap<Plix::Ip6Addr>::Iterator& it) {
    return dirtyKeyDel(Attr::serverIp6, it);
  }

  using ZelZelIsServerHostnameDirty = Zel::KeyedFlag<VrfHostnamePair>;
  auto newZelIsServerHostnameDirty(VrfHostnamePair const& key, bool value) {
    return newDirtyKey(Attr::serverHostname, key, value);
  }
  void zelIsServerHostnameDirtyIs(VrfHostnamePair const& key, bool value) {
    dirtyKeyIs(Attr::serverHostname, key, value);
  }
  bool zelIsServerHostnameDirtyDel(VrfHostnamePair const& key) {
    return dirtyKeyDel(Attr::serverHostname, key);
  }
  bool zelIsServerHostnameDirtyDel(Zel::FlagMap<VrfHostnamePair>::Iterator& it) {
    return dirtyKeyDel(Attr::serverHostname, it);
  }
};

}  // namespace Ip::Helper::DhcpRelay
