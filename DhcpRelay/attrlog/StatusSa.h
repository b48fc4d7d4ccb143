// Schema/attrlog/StateAdapter.h says who owns what, and what can be raised.
#pragma once

#include "Acl/AclSa.h"
#include "DhcpRelay/attrlog/IntfStatusSa.h"
#include "DhcpRelay/model/StatusTable.h"
#include "Schema/attrlog/StateAdapter.h"

extern template class Schema::StateAdapter<Ip::Helper::DhcpRelay::Status>;

namespace Ip::Helper::DhcpRelay {

class ZEL_EXPORT Status::ZelNboAttrLogSa final : public Reactors<Schema::StateAdapter<Status>> {
 public:
  class FlowOut;
  using Reactors::Reactors;

  void zelHandleIntfStatusSerializeSing(Plix::IntfId key, Zel::Ptr<IntfStatus> const& child) {
    Schema::writeMember(*this, Attr::intfStatus, key, child);
  }
  bool zelHandleIntfStatusSerializeColl() { return Schema::walk(*this, Attr::intfStatus); }
  auto intfStatusNboAttrLogAdapter(Zel::Ptr<IntfStatus const> const& child) const {
    return childAdapter(child);
  }
  auto intfStatusNboAttrLogAdapterIs(Zel::Zel_BitSet flags, Zel::Ptr<IntfStatus> const& child,
                                     unsigned int n, Zel::Ptr<Out> const&,
                                     Zel::PtrInterface* parent) {
    return childAdapterIs(Attr::intfStatus, flags, child, n, parent);
  }
  auto intfStatusNboAttrLogAdapterDel(Zel::Ptr<IntfStatus> const& child) {
    return childAdapterDel(child);
  }

  auto aclStatusServiceNboAttrLogAdapter(Zel::Ptr<Acl::StatusService const> const& child) const {
    return childAdapter(child);
  }
  auto aclStatusServiceNboAttrLogAdapterIs(Zel::Zel_BitSet flags,
                                           Zel::Ptr<Acl::StatusService> const& child,
                                           unsigned int n, Zel::Ptr<Out> const&,
                                           Zel::PtrInterface* parent) {
    return childAdapterIs(Attr::aclStatusService, flags, child, n, parent);
  }
  auto aclStatusServiceNboAttrLogAdapterDel(Zel::Ptr<Acl::StatusService> const& child) {
    return childAdapterDel(child);
  }
};

class ZEL_EXPORT Status::ZelNboAttrLogSa::FlowOut final : public Schema::FlowOut<Status> {
 public:
  using Schema::FlowOut<Status>::FlowOut;

  struct ZelDirtyBitSet0 : Schema::DirtyBitSet {
    using DirtyBitSet::DirtyBitSet;
    void zelIntfStatusHasSyncedIs(bool synced) { bitIs(Attr::intfStatus, synced); }
    void zelIsRunControlDirtyIs(bool dirty) { bitIs(Attr::runControl, dirty); }
    void zelIsLastResetAllTimeDirtyIs(bool dirty) { bitIs(Attr::lastResetAllTime, dirty); }
    void zelIsTotalRequestsReceivedDirtyIs(bool dirty) {
      bitIs(Attr::totalRequestsReceived, dirty);
    }
    void zelIsTotalRequestsForwardedDirtyIs(bool dirty) {
      bitIs(Attr::totalRequestsForwarded, dirty);
    }
    void zelIsTotalRequestsDroppedDirtyIs(bool dirty) { bitIs(Attr::totalRequestsDropped, dirty); }
    void zelIsTotalRepliesReceivedDirtyIs(bool dirty) { bitIs(Attr::totalRepliesReceived, dirty); }
    void zelIsTotalRepliesForwardedDirtyIs(bool dirty) {
      bitIs(Attr::totalRepliesForwarded, dirty);
    }
    void zelIsTotalRepliesDroppedDirtyIs(bool dirty) { bitIs(Attr::totalRepliesDropped, dirty); }
    void zelIsNumSmartRelayedHostsDirtyIs(bool dirty) { bitIs(Attr::numSmartRelayedHosts, dirty); }
    void zelIsCounterUpdateTimeDirtyIs(bool dirty) { bitIs(Attr::counterUpdateTime, dirty); }
    void zelIsAclStatusServiceDirtyIs(bool dirty) { bitIs(Attr::aclStatusService, dirty); }
  };

  using ZelZelIsIntfStatusDirty = Zel::KeyedFlag<Plix::IntfId>;
  auto newZelIsIntfStatusDirty(Plix::IntfId key, bool value) {
    return newDirtyKey(Attr::intfStatus, key, value);
  }
  void zelIsIntfStatusDirtyIs(Plix::IntfId key, bool value) {
    dirtyKeyIs(Attr::intfStatus, key, value);
  }
  bool zelIsIntfStatusDirtyDel(Plix::IntfId key) { return dirtyKeyDel(Attr::intfStatus, key); }
  bool zelIsIntfStatusDirtyDel(Zel::FlagMap<Plix::IntfId>::Iterator& it) {
    return dirtyKeyDel(Attr::intfStatus, it);
  }
};

}  // namespace Ip::Helper::DhcpRelay
