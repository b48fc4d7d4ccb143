// Schema/attrlog/StateAdapter.h says who owns what, and what can be raised.
#pragma once

#include "DhcpRelay/model/IntfCounterConfigTable.h"
#include "Schema/attrlog/StateAdapter.h"

extern template class Schema::StateAdapter<Ip::Helper::DhcpRelay::IntfCounterConfig>;

namespace Ip::Helper::DhcpRelay {

class ZEL_EXPORT IntfCounterConfig::ZelNboAttrLogSa final
    : public Reactors<Schema::StateAdapter<IntfCounterConfig>> {
 public:
  class FlowOut;
  using Reactors::Reactors;
};

class ZEL_EXPORT IntfCounterConfig::ZelNboAttrLogSa::FlowOut final
    : public Schema::FlowOut<IntfCounterConfig> {
 public:
  using Schema::FlowOut<IntfCounterConfig>::FlowOut;

  struct ZelDirtyBitSet0 : Schema::DirtyBitSet {
    using DirtyBitSet::DirtyBitSet;
    void zelIsResetCountersTriggerDirtyIs(bool dirty) { bitIs(Attr::resetCountersTrigger, dirty); }
  };
};

}  // namespace Ip::Helper::DhcpRelay
