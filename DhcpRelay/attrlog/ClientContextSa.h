// Schema/attrlog/StateAdapter.h says who owns what, and what can be raised.
#pragma once

#include "DhcpRelay/attrlog/CrossVrfClientBindingSa.h"
#include "DhcpRelay/model/ClientContextTable.h"
#include "Schema/attrlog/StateAdapter.h"

// Keeps files that include this header from instantiating the adapter themselves. The one explicit
// instantiation is in ClientContextSa.cpp; without it, their references to the adapter's members
// would not link.
extern template class Schema::StateAdapter<Ip::Helper::DhcpRelay::ClientContext>;

namespace Ip::Helper::DhcpRelay {

// Gives the generic helpers of Schema names specific to this entity: each handler passes on its
// arguments with the attribute id Attr::crossVrfClientBinding where one is needed. Construction is
// inherited from Reactors.
class ZEL_EXPORT ClientContext::ZelNboAttrLogSa final
    : public Reactors<Schema::StateAdapter<ClientContext>> {
 public:
  class FlowOut;
  using Reactors::Reactors;

  void zelHandleCrossVrfClientBindingSerializeSing(Plix::EthAddr const& key,
                                                   Zel::Ptr<CrossVrfClientBinding> const& child) {
    Schema::writeMember(*this, Attr::crossVrfClientBinding, key, child);
  }
  // Hands back the result of the walk unchanged, so the caller sees what Schema::walk reports.
  bool zelHandleCrossVrfClientBindingSerializeColl() {
    return Schema::walk(*this, Attr::crossVrfClientBinding);
  }
  auto crossVrfClientBindingNboAttrLogAdapter(
      Zel::Ptr<CrossVrfClientBinding const> const& child) const {
    return childAdapter(child);
  }
  // The Out argument is unnamed and not used. The others are passed on in a different order, with
  // child ahead of n.
  auto crossVrfClientBindingNboAttrLogAdapterIs(Zel::Zel_BitSet flags,
                                                Zel::Ptr<CrossVrfClientBinding> const& child,
                                                unsigned int n, Zel::Ptr<Out> const&,
                                                Zel::PtrInterface* parent) {
    return childAdapterIs(Attr::crossVrfClientBinding, flags, child, n, parent);
  }
  auto crossVrfClientBindingNboAttrLogAdapterDel(Zel::Ptr<CrossVrfClientBinding> const& child) {
    return childAdapterDel(child);
  }
};

// Tracks dirtiness for each client address and not for the map as a whole, so bindings can be
// marked and cleared one at a time.
class ZEL_EXPORT ClientContext::ZelNboAttrLogSa::FlowOut final
    : public Schema::FlowOut<ClientContext> {
 public:
  using Schema::FlowOut<ClientContext>::FlowOut;

  struct ZelDirtyBitSet0 : Schema::DirtyBitSet {
    using DirtyBitSet::DirtyBitSet;
    void zelCrossVrfClientBindingHasSyncedIs(bool synced) {
      bitIs(Attr::crossVrfClientBinding, synced);
    }
  };

  using ZelZelIsCrossVrfClientBindingDirty = Zel::KeyedFlag<Plix::EthAddr>;
  auto newZelIsCrossVrfClientBindingDirty(Plix::EthAddr const& key, bool value) {
    return newDirtyKey(Attr::crossVrfClientBinding, key, value);
  }
  void zelIsCrossVrfClientBindingDirtyIs(Plix::EthAddr const& key, bool value) {
    dirtyKeyIs(Attr::crossVrfClientBinding, key, value);
  }
  bool zelIsCrossVrfClientBindingDirtyDel(Plix::EthAddr const& key) {
    return dirtyKeyDel(Attr::crossVrfClientBinding, key);
  }
  // Deletes through an iterator that the call may change; the overload above finds the entry by
  // address.
  bool zelIsCrossVrfClientBindingDirtyDel(Zel::FlagMap<Plix::EthAddr>::Iterator& it) {
    return dirtyKeyDel(Attr::crossVrfClientBinding, it);
  }
};

}  // namespace Ip::Helper::DhcpRelay
