// The state adapter's receiving side.
#include "Zel/attrlog/Demuxer.h"
#include "Zel/attrlog/ZelNboAttrLogSa.h"
#include "Zel/core/Dir.h"
#include "Zel/core/ScopeExit.h"

namespace Zel {

using NboAttrLog::Demuxer;

void Entity::ZelNboAttrLogSa::checkRemoteWrite(AttributeId aid) {
  if (!flag(Flag::readOnlyRemote) || readOnlyRemoteOk(aid) || convertedToWritable(false)) return;
  throwInternalException("write-update from readonly proxy: " + entity().fullName() +
                         " peerName: " + log().peerName());
}

void Entity::ZelNboAttrLogSa::handleAttrDeserialization(AttributeId aid,
                                                        DeserializationOptions options,
                                                        unsigned int len,
                                                        Ptr<NboAttrLog::In> const& in) {
  // Observers run during this call, and may let go of any of these.
  bool const isApplying = !in;
  Ptr<Demuxer> const demuxer = streamDemuxer();
  if (!demuxer) return;
  Ptr<Entity> const target = &entity();
  FlagScope const reannouncing(*this, Flag::reannouncing, !isApplying);

  IsActiveAnchor active;
  if (isApplying) {
    if (flag(Flag::isActive)) throwInternalException("entity reactor is already active");
    active.telIs(this);
    checkRemoteWrite(aid);
  }
  demuxer->applyDepth_ += isApplying;
  ScopeExit const leave([&] { demuxer->applyDepth_ -= isApplying; });

  Received record{aid, len, isApplying ? *demuxer->in() : *in, *demuxer, isApplying};
  if (aid == AttrId::syncMode) {
    handleSyncModeRecord(SyncModeInstance(record.in.nextU32()));
  } else if (!handleOwnRecord(record)) {
    doBaseZelNboAttrLogSaMsg(record, options);
  }
}

// Passing over a change that cannot be stored would leave a replica that differs without a sign.
// Only an envelope may name nothing that this side knows: it is meant for more than one version.
void Entity::ZelNboAttrLogSa::doBaseZelNboAttrLogSaMsg(Received const& record,
                                                       DeserializationOptions options) {
  if (record.aid == AttrId::envelope || record.aid == -AttrId::envelope) {
    record.demuxer.skippedRecordsInc();
  } else if (record.aid == AttrId::unmounted && role() == Role::root && record.isApplying) {
    roleIs(Role::unannounced);  // the peer needs no answer
    doRemountSelf(nullptr);
  } else {
    bool const isAnnouncement = options.tagWord == NboAttrLog::MsgHeader::announcementTag;
    throwRangeException(entity().fullName() + format(" takes no %s with attribute id %d",
                                                     isAnnouncement ? "announcement" : "record",
                                                     record.aid));
  }
}

void Entity::ZelNboAttrLogSa::handleSyncModeRecord(SyncMode mode) {
  Entity& target = entity();
  EntityId const id = entityId();
  for (Ptr<Demuxer> const& demuxer : globalNboAttrLogDemuxerManager().nboDemuxerIterator()) {
    ZelNboAttrLogSa* const adapter = demuxer->reactor(id);
    if (!adapter || adapter->zelNotifierEntity() != &target) continue;
    FlagScope const changing(*adapter, Flag::syncModeChanging, true);
    adapter->syncModeIs(mode);
  }
  if (msgChannel()) msgChannel()->modeIs(MsgChannel::Mode::syncMode);

  Ptr<Dir> const directory = dynamicCast<Dir>(target.parent());
  if (mode != SyncMode::synced || !directory) return;
  flagIs(Flag::isActive, false);
  Ptr<Dir::Entry> const entry = directory->entry(target.name());
  if (entry && entry->entity() == &target) entry->stateIs(Dir::Entry::State::synced);
}

// The one input state may by now belong to another attribute, whose half-received string it holds.
void Entity::ZelNboAttrLogSa::handleAttrTransaction(AttributeId aid, AttrTransactionType type,
                                                    unsigned int) {
  Demuxer* const demuxer = streamDemuxer();
  NboAttrLog::FlowIn const* const input = demuxer ? demuxer->flowIn(entityId()) : nullptr;
  if (!input || input->aid() != aid) return;
  if (type == AttrTransactionType::abort || input->handlingTransaction()) {
    demuxer->flowInDel(entityId());
  }
}

}  // namespace Zel
