#include "Schema/attrlog/Children.h"

namespace Schema {
namespace {

using Zel::Flag;
using Zel::Zel_BitSet;
using Zel::NboAttrLog::MsgHeader;
using Zel::NboAttrLog::TransactToken;

Zel_BitSet inheritedFlags(AnyAdapter const& parent) {
  return parent.zel_bitSet() & AnyAdapter::inheritedFlagsMask() & Zel_BitSet::notificationBitMask();
}

void writeAnnouncement(AnyAdapter const& parent, Zel::AttributeId id, AnyAdapter const& child) {
  auto const& out = parent.nboAttrLogOut();
  out->nextHeaderIs(
      {.entityId = parent.entityId(), .attributeId = id, .tagWord = MsgHeader::announcementTag});
  out << TransactToken::begin;
  child.writeKey(out);
  out << child.entityId() << TransactToken::end;
}

// Null if the attempt is to be made again.
Zel::Ptr<AnyAdapter> tryAnnouncing(AdapterBase& parent, Zel::AttributeId id, Zel::Entity& child) {
  try {
    Zel::Expect const expect(Zel::Exception::Id::entityIdUnavailable);
    return childAdapterIs(parent, id, inheritedFlags(parent), Zel::Ptr(&child),
                          AnyAdapter::underParent, parent.msgChannel());
  } catch (Zel::AttrLogRecordException const&) {
    return nullptr;
  }
}

}  // namespace

Zel::Ptr<AnyAdapter> findChildAdapter(Zel::Entity* child, Zel::Ptr<AdapterBase::Out> const& log) {
  if (!child || !log) return nullptr;
  Zel::Ptr<AnyAdapter> adapter = child->zelNboAttrLogSa(log);
  return adapter && child->isOwnNboAttrLogSa(*adapter) ? adapter : nullptr;
}

Zel::Ptr<AnyAdapter> childAdapterIs(AnyAdapter& parent, Zel::AttributeId id, Zel_BitSet flags,
                                    Zel::ValidPtr<Zel::Entity> const& child, unsigned int n,
                                    Zel::PtrInterface* channel) {
  auto const& log = parent.nboAttrLogOut();
  if (!log) Zel::throwInternalException("a state adapter without a log cannot announce a child");
  Zel::Ptr<AnyAdapter> adapter = findChildAdapter(child.ptr(), log);
  if (adapter) {
    adapter->notificationFlagsIs(flags);
    if (adapter->flag(Flag::skipAnnouncement)) return adapter;
  } else {
    adapter = child->newNboAttrLogSa(flags, n, log, channel);
    adapter->zelOnInit();
  }
  writeAnnouncement(parent, id, *adapter);
  return adapter;
}

Zel::Ptr<AnyAdapter> childAdapterDel(Zel::Entity* child, Zel::Ptr<AdapterBase::Out> const& log) {
  Zel::Ptr<AnyAdapter> adapter = findChildAdapter(child, log);
  if (adapter) adapter->doRemountSelf(nullptr);
  return adapter;
}

bool announceChild(AdapterBase& parent, Zel::AttributeId id, Zel::Entity& child) {
  Zel::Ptr<AnyAdapter> adapter;
  try {
    while (!adapter) adapter = tryAnnouncing(parent, id, child);
  } catch (Zel::EntityIdUnavailableException const&) {
    return false;
  }
  parent.doFixChildFlags(adapter);
  if (parent.syncMode() == AnyAdapter::SyncMode::syncing ||
      parent.flag(Flag::handlingScheduledFlowOut)) {
    adapter->doThis();
  }
  return true;
}

void bindChild(AdapterBase& parent, Zel::Entity* child) {
  AnyAdapter::IsActiveAnchor const clearedOnExit(&parent);
  Zel::NboAttrLog::Demuxer* const demuxer = parent.streamDemuxer();
  if (!child || !demuxer) return;

  Zel::EntityId const id = demuxer->in()->nextEntityId();
  auto const adapter = child->zelNboAttrLogSaIs(inheritedFlags(parent), AnyAdapter::underParent,
                                                parent.nboAttrLogOut(), parent.msgChannel());
  adapter->doEntityIdIs(id, demuxer, true);
  if (!parent.entityId().isValid()) demuxer->in()->lastEntityIdIs(parent.entityId());
  adapter->flagIs(Flag::resyncMark, false);
}

void attachChild(Zel::AttributeId id, Zel::Entity& child, Zel::Ptr<AdapterBase::Out> const& log) {
  Zel::Ptr<Zel::Entity> const owner = child.parent();
  Zel::Ptr<AnyAdapter> const parent = owner->zelNboAttrLogSa(log);
  if (!parent || !parent->nboAttrLogOut() || !owner->isOwnNboAttrLogSa(*parent)) return;
  Zel_BitSet const flags =
      parent->zel_bitSet() & Zel_BitSet::notificationBitMask() & ~Zel_BitSet(Flag::notHandedDown);
  childAdapterIs(*parent, id, flags, Zel::Ptr(&child), AnyAdapter::underParent,
                 parent->msgChannel());
}

}  // namespace Schema
