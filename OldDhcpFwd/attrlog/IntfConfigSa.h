// Schema/attrlog/StateAdapter.h says who owns what, and what can be raised.
#pragma once

#include "OldDhcpFwd/model/IntfConfigTable.h"
#include "Schema/attrlog/StateAdapter.h"

extern template class Schema::StateAdapter<Ip::Dhcp::Relay::IntfConfig>;

namespace Ip::Dhcp::Relay {

class ZEL_EXPORT IntfConfig::ZelNboAttrLogSa final
    : public Reactors<Schema::StateAdapter<IntfConfig>> {
 public:
  class FlowOut;
  using Reactors::Reactors;

  bool onCircuitId() { return zelHandleCircuitIdSerialize(); }
  bool zelHandleCircuitIdSerialize() { return react(Attr::circuitId); }
};

class ZEL_EXPORT IntfConfig::ZelNboAttrLogSa::FlowOut final : public Schema::FlowOut<IntfConfig> {
 public:
  using Schema::FlowOut<IntfConfig>::FlowOut;

  struct ZelDirtyBitSet0 : Schema::DirtyBitSet {
    using DirtyBitSet::DirtyBitSet;
    void zelIsClientAllowedDirtyIs(bool dirty) { bitIs(Attr::clientAllowed, dirty); }
    void zelIsCircuitIdDirtyIs(bool dirty) { bitIs(Attr::circuitId, dirty); }
    void zelIsServerAllowedDirtyIs(bool dirty) { bitIs(Attr::serverAllowed, dirty); }
  };
};

}  // namespace Ip::Dhcp::Relay
