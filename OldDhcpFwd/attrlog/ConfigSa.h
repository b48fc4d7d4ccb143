// Schema/attrlog/StateAdapter.h says who owns what, and what can be raised.
#pragma once

#include "OldDhcpFwd/attrlog/IntfConfigSa.h"
#include "OldDhcpFwd/model/ConfigTable.h"
#include "Schema/attrlog/StateAdapter.h"

extern template class Schema::StateAdapter<Ip::Dhcp::Relay::Config>;

namespace Ip::Dhcp::Relay {

class ZEL_EXPORT Config::ZelNboAttrLogSa final : public Reactors<Schema::StateAdapter<Config>> {
 public:
  class FlowOut;
  using Reactors::Reactors;

  void zelHandleServerIpSerializeSing(Plix::IpAddr key, bool value, bool deleted) {
    Schema::writeMember(*this, Attr::serverIp, key, value, deleted);
  }
  bool zelHandleServerIpSerializeColl() { return Schema::walk(*this, Attr::serverIp); }

  void zelHandleServerIntfSerializeSing(Zel::String8 key, bool value, bool deleted) {
    Schema::writeMember(*this, Attr::serverIntf, key, value, deleted);
  }
  bool zelHandleServerIntfSerializeColl() { return Schema::walk(*this, Attr::serverIntf); }

  void zelHandleIntfConfigSerializeSing(Zel::Name key, Zel::Ptr<IntfConfig> const& child) {
    Schema::writeMember(*this, Attr::intfConfig, key, child);
  }
  bool zelHandleIntfConfigSerializeColl() { return Schema::walk(*this, Attr::intfConfig); }
  auto intfConfigNboAttrLogAdapter(Zel::Ptr<IntfConfig const> const& child) const {
    return childAdapter(child);
  }
  auto intfConfigNboAttrLogAdapterIs(Zel::Zel_BitSet flags, Zel::Ptr<IntfConfig> const& child,
                                     unsigned int n, Zel::Ptr<Out> const&,
                                     Zel::PtrInterface* parent) {
    return childAdapterIs(Attr::intfConfig, flags, child, n, parent);
  }
  auto intfConfigNboAttrLogAdapterDel(Zel::Ptr<IntfConfig> const& child) {
    return childAdapterDel(child);
  }
};

class ZEL_EXPORT Config::ZelNboAttrLogSa::FlowOut final : public Schema::FlowOut<Config> {
 public:
  using Schema::FlowOut<Config>::FlowOut;

  struct ZelDirtyBitSet0 : Schema::DirtyBitSet {
    using DirtyBitSet::DirtyBitSet;
    void zelServerIpHasSyncedIs(bool synced) { bitIs(Attr::serverIp, synced); }
    void zelServerIntfHasSyncedIs(bool synced) { bitIs(Attr::serverIntf, synced); }
    void zelIntfConfigHasSyncedIs(bool synced) { bitIs(Attr::intfConfig, synced); }
    void zelIsLogVerboseDirtyIs(bool dirty) { bitIs(Attr::logVerbose, dirty); }
  };

  using ZelZelIsServerIpDirty = Zel::KeyedFlag<Plix::IpAddr>;
  auto newZelIsServerIpDirty(Plix::IpAddr key, bool value) {
    return newDirtyKey(Attr::serverIp, key, value);
  }
  void zelIsServerIpDirtyIs(Plix::IpAddr key, bool value) {
    dirtyKeyIs(Attr::serverIp, key, value);
  }
  bool zelIsServerIpDirtyDel(Plix::IpAddr key) { return dirtyKeyDel(Attr::serverIp, key); }
  bool zelIsServerIpDirtyDel(Zel::FlagMap<Plix::IpAddr>::Iterator& it) {
    return dirtyKeyDel(Attr::serverIp, it);
  }

  using ZelZelIsServerIntfDirty = Zel::KeyedFlag<Zel::String8>;
  auto newZelIsServerIntfDirty(Zel::String8 key, bool value) {
    return newDirtyKey(Attr::serverIntf, key, value);
  }
  void zelIsServerIntfDirtyIs(Zel::String8 key, bool value) {
    dirtyKeyIs(Attr::serverIntf, key, value);
  }
  bool zelIsServerIntfDirtyDel(Zel::String8 key) { return dirtyKeyDel(Attr::serverIntf, key); }
  bool zelIsServerIntfDirtyDel(Zel::FlagMap<Zel::String8>::Iterator& it) {
    return dirtyKeyDel(Attr::serverIntf, it);
  }

  using ZelZelIsIntfConfigDirty = Zel::KeyedFlag<Zel::Name>;
  auto newZelIsIntfConfigDirty(Zel::Name key, bool value) {
    return newDirtyKey(Attr::intfConfig, key, value);
  }
  void zelIsIntfConfigDirtyIs(Zel::Name key, bool value) {
    dirtyKeyIs(Attr::intfConfig, key, value);
  }
  bool zelIsIntfConfigDirtyDel(Zel::Name key) { return dirtyKeyDel(Attr::intfConfig, key); }
  bool zelIsIntfConfigDirtyDel(Zel::FlagMap<Zel::Name>::Iterator& it) {
    return dirtyKeyDel(Attr::intfConfig, it);
  }
};

}  // namespace Ip::Dhcp::Relay
