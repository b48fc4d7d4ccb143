// Schema/attrlog/StateAdapter.h says who owns what, and what can be raised.
#pragma once

#include "DhcpRelay/attrlog/IntfCounterConfigSa.h"
#include "DhcpRelay/model/CounterConfigTable.h"
#include "Schema/attrlog/StateAdapter.h"

extern template class Schema::StateAdapter<Ip::Helper::DhcpRelay::CounterConfig>;

namespace Ip::Helper::DhcpRelay {

class ZEL_EXPORT CounterConfig::ZelNboAttrLogSa final
    : public Reactors<Schema::StateAdapter<CounterConfig>> {
 public:
  class FlowOut;
  using Reactors::Reactors;

  void zelHandleIntfConfigSerializeSing(Plix::IntfId key,
                                        Zel::Ptr<IntfCounterConfig> const& child) {
    Schema::writeMember(*this, Attr::intfConfig, key, child);
  }
  bool zelHandleIntfConfigSerializeColl() { return Schema::walk(*this, Attr::intfConfig); }
  auto intfConfigNboAttrLogAdapter(Zel::Ptr<IntfCounterConfig const> const& child) const {
    return childAdapter(child);
  }
  auto intfConfigNboAttrLogAdapterIs(Zel::Zel_BitSet flags,
                                     Zel::Ptr<IntfCounterConfig> const& child, unsigned int n,
                                     Zel::Ptr<Out> const&, Zel::PtrInterface* parent) {
    return childAdapterIs(Attr::intfConfig, flags, child, n, parent);
  }
  auto intfConfigNboAttrLogAdapterDel(Zel::Ptr<IntfCounterConfig> const& child) {
    return childAdapterDel(child);
  }
};

class ZEL_EXPORT CounterConfig::ZelNboAttrLogSa::FlowOut final
    : public Schema::FlowOut<CounterConfig> {
 public:
  using Schema::FlowOut<CounterConfig>::FlowOut;

  struct ZelDirtyBitSet0 : Schema::DirtyBitSet {
    using DirtyBitSet::DirtyBitSet;
    void zelIntfConfigHasSyncedIs(bool synced) { bitIs(Attr::intfConfig, synced); }
    void zelIsResetAllCountersTriggerDirtyIs(bool dirty) {
      bitIs(Attr::resetAllCountersTrigger, dirty);
    }
    void zelIsCounterUpdateRequestTimeDirtyIs(bool dirty) {
      bitIs(Attr::counterUpdateRequestTime, dirty);
    }
  };

  using ZelZelIsIntfConfigDirty = Zel::KeyedFlag<Plix::IntfId>;
  auto newZelIsIntfConfigDirty(Plix::IntfId key, bool value) {
    return newDirtyKey(Attr::intfConfig, key, value);
  }
  void zelIsIntfConfigDirtyIs(Plix::IntfId key, bool value) {
    dirtyKeyIs(Attr::intfConfig, key, value);
  }
  bool zelIsIntfConfigDirtyDel(Plix::IntfId key) { return dirtyKeyDel(Attr::intfConfig, key); }
  bool zelIsIntfConfigDirtyDel(Zel::FlagMap<Plix::IntfId>::Iterator& it) {
    return dirtyKeyDel(Attr::intfConfig, it);
  }
};

}  // namespace Ip::Helper::DhcpRelay
