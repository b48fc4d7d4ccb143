// Schema/attrlog/StateAdapter.h says who owns what, and what can be raised.
#pragma once

#include "DhcpRelay/model/CrossVrfClientBindingTable.h"
#include "Schema/attrlog/StateAdapter.h"

extern template class Schema::StateAdapter<Ip::Helper::DhcpRelay::CrossVrfClientBinding>;

namespace Ip::Helper::DhcpRelay {

class ZEL_EXPORT CrossVrfClientBinding::ZelNboAttrLogSa final
    : public Reactors<Schema::StateAdapter<CrossVrfClientBinding>> {
 public:
  class FlowOut;
  using Reactors::Reactors;
};

class ZEL_EXPORT CrossVrfClientBinding::ZelNboAttrLogSa::FlowOut final
    : public Schema::FlowOut<CrossVrfClientBinding> {
 public:
  using Schema::FlowOut<CrossVrfClientBinding>::FlowOut;

  struct ZelDirtyBitSet0 : Schema::DirtyBitSet {
    using DirtyBitSet::DirtyBitSet;
    void zelIsIngressVrfIpDirtyIs(bool dirty) { bitIs(Attr::ingressVrfIp, dirty); }
    void zelIsEgressVrfIpDirtyIs(bool dirty) { bitIs(Attr::egressVrfIp, dirty); }
    void zelIsServerVrfIpDirtyIs(bool dirty) { bitIs(Attr::serverVrfIp, dirty); }
  };
};

}  // namespace Ip::Helper::DhcpRelay
