#include "Zel/attrlog/Demuxer.h"

#include <algorithm>

namespace Zel {

NboAttrLog::DemuxerManager& globalNboAttrLogDemuxerManager() {
  // Never destroyed, because a static connection of the program may close after this library's.
  static auto* const manager = new NboAttrLog::DemuxerManager;
  return *manager;
}

namespace NboAttrLog {
namespace {

// An id is a serial number from 1 up, then the side that issued it, then the valid bit.
constexpr std::uint64_t serialOf(EntityId id) { return id.value() >> 2; }
constexpr Side sideOf(EntityId id) { return static_cast<Side>(id.value() >> 1 & 1); }
constexpr EntityId makeId(std::uint64_t serial, Side side) {
  return EntityId(serial << 2 | static_cast<std::uint64_t>(side) << 1 | 1);
}

[[noreturn]] void refuseId(EntityId id, char const* why) {
  throwRangeException(
      format("entity id %llu %s", static_cast<unsigned long long>(id.value()), why));
}

}  // namespace

Demuxer::Demuxer(Side side, Options const& options)
    : out_(make<Out>(options.capacity, make<In>(options.limits), options.peerName)), side_(side) {
  globalNboAttrLogDemuxerManager().demuxers_.push_back(this);
  in()->demuxer_ = this;
}

Demuxer::~Demuxer() { releaseAdapters(); }

// No adapter is released before all have left the logs: releasing one can destroy its entity, and
// so run the program's observers.
void Demuxer::releaseAdapters() noexcept {
  std::erase(globalNboAttrLogDemuxerManager().demuxers_, this);
  in()->demuxer_ = nullptr;
  out_->isOpenIs(false);
  for (StreamAdapter& adapter : reactors_) adapter.leaveLog();
  flowOuts_.clear();
  reactors_.emptyAllBuckets();
  flowIns_.clear();
  displacedBy_.clear();
  successorOf_.clear();
  syncingRoots_.clear();
}

EntityId Demuxer::newEntityId() { return makeId(++lastSerial_, side_); }

bool Demuxer::isOwnSide(EntityId const& id) const noexcept { return sideOf(id) == side_; }

void Demuxer::checkEntityId(EntityId const& id) const {
  if (!id.isValid() || serialOf(id) == 0) refuseId(id, "is not valid");
  if (isOwnSide(id) && serialOf(id) > lastSerial_) {
    refuseId(id, "is this side's to issue; are both ends of the same side?");
  }
}

bool Demuxer::acceptsAnnouncedId(EntityId const& id, Entity const* present) {
  checkEntityId(id);
  if (Adapter const* const bound = reactor(id)) {
    if (!present || bound->zelNotifierEntity() != present) refuseId(id, "is another entity's");
  } else if (isOwnSide(id)) {
    skippedRecordsInc();
    return false;
  }
  return true;
}

bool Demuxer::checkEphemeralEntityDeletion(Entity* present, EntityId const& id, bool raise) {
  Ptr<Adapter> const adapter = present ? present->zelNboAttrLogSa(out_) : nullptr;
  if (!adapter || adapter->entityId() == id) return false;
  if (isOwnSide(adapter->entityId()) && displacedBy_.try_emplace(id, adapter->entityId()).second) {
    successorOf_.emplace(adapter->entityId(), id);
  }
  if (raise) throw NameInUseException(present->fullName() + " has been replaced");
  return true;
}

// Ids are never reused, so as a rule the record was under way when this side let go of its entity.
// But a peer that replaces a child has forgotten the old id before it announces the new one. If it
// uses the old one afterwards, two announcements have crossed and each side has taken the other's
// id, under which it would go on writing unheard.
void Demuxer::skipRecordFor(EntityId const& id) {
  checkEntityId(id);
  if (auto const found = successorOf_.find(id); found != successorOf_.end()) {
    if (Adapter const* const successor = reactor(found->second)) {
      throwInternalException("both sides made " + successor->entity().fullName() + " at once");
    }
  }
  skippedRecordsInc();
}

void Demuxer::reactorIs(EntityId const& id, StreamAdapter& adapter) {
  checkEntityId(id);
  if (reactor(id) == &adapter) return;
  if (reactor(id)) refuseId(id, "is another entity's");
  Ptr<StreamAdapter> const held(&adapter);
  if (adapter.entityId_.isValid()) retire(adapter);
  adapter.entityId_ = id;
  reactors_.newMemberG(held);
}

Ptr<Demuxer::Adapter> Demuxer::reactorDel(EntityId const& id) noexcept {
  Ptr<Adapter> adapter = reactor(id);
  reactors_.deleteMember(adapter);
  return adapter;
}

void Demuxer::retire(StreamAdapter& adapter) noexcept {
  flowInDel(adapter.entityId());
  if (auto const old = displacedBy_.extract(adapter.entityId())) successorOf_.erase(old.mapped());
  flowOuts_.remove(adapter);
  reactors_.deleteMember(&adapter);
}

Ptr<FlowOut> Demuxer::createFlowOut(Ptr<StreamAdapter> const& adapter,
                                    ConnectDesc const& connectDesc, bool isFull,
                                    AttributeId start) {
  if (!adapter || adapter->streamDemuxer() != this) {
    throwInternalException("a flow-out can only be made for an adapter of this connection");
  }
  if (isFull || !adapter->flowOut()) {
    flowOuts_.add(adapter->flowOutIs(out_, connectDesc, isFull, start));
  }
  return adapter->flowOut();
}

Ptr<FlowIn> Demuxer::flowInIs(EntityId const& id) {
  if (FlowIn* const existing = flowIn(id)) return existing;
  return flowIns_.emplace(id, make<FlowIn>()).first->second;
}

void Demuxer::beginSync(Adapter& root) {
  sendSyncMode(root, Adapter::SyncMode::syncing);
  syncingRoots_.push_back(root.entityId());
}

bool Demuxer::isSyncOver(EntityId const& root) const noexcept {
  Adapter const* const adapter = reactor(root);
  return !adapter || adapter->msgChannel()->fullFlowOuts() == 0;
}

void Demuxer::runPasses() {
  flowOuts_.run(*out_);
  std::erase_if(syncingRoots_, [this](EntityId const& id) {
    if (!isSyncOver(id)) return false;
    if (Adapter* const root = reactor(id)) sendSyncMode(*root, Adapter::SyncMode::synced);
    return true;
  });
}

bool Demuxer::wantsRoom() const noexcept {
  return flowOuts_.wantsRoom() || std::any_of(syncingRoots_.begin(), syncingRoots_.end(),
                                              [this](EntityId id) { return isSyncOver(id); });
}

void Demuxer::sendSyncMode(Adapter& root, Adapter::SyncMode mode) {
  root.StreamAdapter::syncModeIs(mode);  // marking and sweeping is the receiver's part
  writeRecord(out_, {root.entityId(), AttrId::syncMode, MsgHeader::SizeFlag::fixed, sizeof mode},
              static_cast<std::uint32_t>(mode));
}

void Demuxer::sendUnmounted(EntityId const& root) {
  writeRecord(out_, {root, AttrId::unmounted, MsgHeader::SizeFlag::fixed});
}

}  // namespace NboAttrLog
}  // namespace Zel
