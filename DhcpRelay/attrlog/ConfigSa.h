// Schema/attrlog/StateAdapter.h says who owns what, and what can be raised.
#pragma once

#include "Acl/AclSa.h"
#include "DhcpRelay/attrlog/IntfConfigSa.h"
#include "DhcpRelay/model/ConfigTable.h"
#include "Schema/attrlog/StateAdapter.h"

extern template class Schema::StateAdapter<Ip::Helper::DhcpRelay::Config>;

namespace Ip::Helper::DhcpRelay {

class ZEL_EXPORT Config::ZelNboAttrLogSa final : public Reactors<Schema::StateAdapter<Config>> {
 public:
  class FlowOut;
  using Reactors::Reactors;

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

  auto serviceAclTypeVrfMapNboAttrLogAdapter(
      Zel::Ptr<Acl::ServiceAclTypeVrfMap const> const& child) const {
    return childAdapter(child);
  }
  auto serviceAclTypeVrfMapNboAttrLogAdapterIs(Zel::Zel_BitSet flags,
                                               Zel::Ptr<Acl::ServiceAclTypeVrfMap> const& child,
                                               unsigned int n, Zel::Ptr<Out> const&,
                                               Zel::PtrInterface* parent) {
    return childAdapterIs(Attr::serviceAclTypeVrfMap, flags, child, n, parent);
  }
  auto serviceAclTypeVrfMapNboAttrLogAdapterDel(Zel::Ptr<Acl::ServiceAclTypeVrfMap> const& child) {
    return childAdapterDel(child);
  }
};

class ZEL_EXPORT Config::ZelNboAttrLogSa::FlowOut final : public Schema::FlowOut<Config> {
 public:
  using Schema::FlowOut<Config>::FlowOut;

  struct ZelDirtyBitSet0 : Schema::DirtyBitSet {
    using DirtyBitSet::DirtyBitSet;
    void zelIntfConfigHasSyncedIs(bool synced) { bitIs(Attr::intfConfig, synced); }
    void zelIsCircuitIdOptOnDirtyIs(bool dirty) { bitIs(Attr::circuitIdOptOn, dirty); }
    void zelIsAlwaysOnDirtyIs(bool dirty) { bitIs(Attr::alwaysOn, dirty); }
    void zelIsSmartRelayGlobalDirtyIs(bool dirty) { bitIs(Attr::smartRelayGlobal, dirty); }
    void zelIsServiceAclTypeVrfMapDirtyIs(bool dirty) { bitIs(Attr::serviceAclTypeVrfMap, dirty); }
  };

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

}  // namespace Ip::Helper::DhcpRelay
