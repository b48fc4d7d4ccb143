/*
 * Manages an adapter's place on a log. Construction sets the log and role, and the first switching
 * on obtains an id and registers the adapter with the demultiplexer, through which doThis() then
 * schedules output. leaveLog() undoes this, and joinLogAsRoot() starts again on a log, after which
 * the caller has to bind an id.
 */
#include "Zel/attrlog/StreamAdapter.h"

#include "Zel/attrlog/Demuxer.h"
#include "Zel/registry/ZelAttr.h"

namespace Zel {

using NboAttrLog::Demuxer;
using NboAttrLog::FlowOut;

// The cast gives null for a parent that is no message-channel entry, and the adapter then has no
// entry to share.
StreamAdapter::StreamAdapter(Zel_BitSet const& flags, unsigned int n,
                             Ptr<NboAttrLog::Out> const& out, PtrInterface* parent)
    : out_(out),
      msgChannel_(dynamic_cast<ZelEntry*>(parent)),
      role_(n == standalone ? Role::unannounced : Role::child) {
  zel_bitSetIs((flags & Zel_BitSet::notificationBitMask()) | Flag::directOutput |
               Flag::outputEnabled);
  bitIs(notificationActiveBit, false);
}

StreamAdapter::~StreamAdapter() = default;

StreamAdapter::SyncMode StreamAdapter::SyncModeInstance(unsigned int number) {
  // The enum has a fixed underlying type, so the cast is defined for any number: 2 passes, 3
  // raises.
  if (SyncMode{number} > SyncMode::syncing) {
    throwRangeException(format("malformed record: %u is no sync mode", number));
  }
  return SyncMode{number};
}

void StreamAdapter::hasNotificationActiveIs(bool active) {
  if (active && !entityId_.isValid() && streamDemuxer()) doAssignEntityId();
  NotifieeConst::hasNotificationActiveIs(active);
}

// While a record is being applied, the entity may be one that the peer announced, so that id is
// taken if there is one. Otherwise the demultiplexer issues a new one.
void StreamAdapter::doAssignEntityId() {
  Demuxer* const demuxer = streamDemuxer();
  if (!demuxer) throw EntityIdUnavailableException("this log has no demultiplexer to issue an id");
  EntityId announced;
  if (demuxer->applyDepth() > 0 && rawNotifier()) {
    announced = MsgChannel::DeserializingEidAnchor::take(*rawNotifier());
  }
  bool const isAnnounced = announced.isValid();
  doEntityIdIs(isAnnounced ? announced : demuxer->newEntityId(), demuxer, isAnnounced);
}

void StreamAdapter::doEntityIdIs(EntityId const& id, Ptr<Demuxer> const& demuxer,
                                 bool isAnnounced) {
  if (!demuxer || demuxer != streamDemuxer()) {
    throwInternalException("an adapter can only be bound on the connection of its own log");
  }
  demuxer->reactorIs(id, *this);
  // Set last, so that a registration that raises leaves the flag as it was.
  hasUnifiedEntityId_ = isAnnounced;
}

// The framework's own attributes are not mirrored, so an entity without others is done at once.
AttributeId StreamAdapter::handleAttrFlowOut(AttributeId) { return 0; }

Ptr<FlowOut> StreamAdapter::flowOutIs(Ptr<NboAttrLog::Out> const& out,
                                      ConnectDesc const& connectDesc, bool isFull,
                                      AttributeId start) {
  return make<FlowOut>(out, this, connectDesc, isFull, start);
}

void StreamAdapter::doThis() {
  if (Demuxer* const demuxer = streamDemuxer()) {
    demuxer->createFlowOut(this, {}, true, FlowOut::everything);
  }
}

void StreamAdapter::doThrowReadOnly(Ptr<ZelAttr const> const& attribute) const {
  String8 const what = attribute ? "attribute " + attribute->name() : "an attribute";
  String8 const where = rawNotifier() ? " of " + rawNotifier()->fullName() : "";
  throw ReadOnlyException(what + where + " was changed, but the entity is read-only here");
}

// The demultiplexer owns the adapter, so `self` keeps it alive while the members are cleared.
// Retiring comes first because the demultiplexer is found through `out_`.
void StreamAdapter::leaveLog() noexcept {
  Ptr<StreamAdapter> const self(this);
  if (Demuxer* const demuxer = streamDemuxer()) demuxer->retire(*this);
  out_ = nullptr;
  entityId_ = {};
  hasUnifiedEntityId_ = false;
}

void StreamAdapter::joinLogAsRoot(Ptr<NboAttrLog::Out> const& out) {
  // A fresh entry separates this tree's writable state from that of the tree it was in.
  msgChannel_ = make<ZelEntry>();
  out_ = out;
  role_ = Role::root;
}

}  // namespace Zel
