// Schema/attrlog/StateAdapter.h says who owns what, and what can be raised.
#pragma once

#include "DhcpRelay/model/IntfStatusTable.h"
#include "Schema/attrlog/StateAdapter.h"

extern template class Schema::StateAdapter<Ip::Helper::DhcpRelay::IntfStatus>;

namespace Ip::Helper::DhcpRelay {

class ZEL_EXPORT IntfStatus::ZelNboAttrLogSa final
    : public Reactors<Schema::StateAdapter<IntfStatus>> {
 public:
  class FlowOut;
  using Reactors::Reactors;
};

class ZEL_EXPORT IntfStatus::ZelNboAttrLogSa::FlowOut final : public Schema::FlowOut<IntfStatus> {
 public:
  using Schema::FlowOut<IntfStatus>::FlowOut;

  struct ZelDirtyBitSet0 : Schema::DirtyBitSet {
    using DirtyBitSet::DirtyBitSet;
    void zelIsLastResetTimeDirtyIs(bool dirty) { bitIs(Attr::lastResetTime, dirty); }
    void zelIsRequestsReceivedDirtyIs(bool dirty) { bitIs(Attr::requestsReceived, dirty); }
    void zelIsRequestsDroppedDirtyIs(bool dirty) { bitIs(Attr::requestsDropped, dirty); }
    void zelIsRepliesForwardedDirtyIs(bool dirty) { bitIs(Attr::repliesForwarded, dirty); }
  };
};

}  // namespace Ip::Helper::DhcpRelay
