// The state adapter's life, and its sending side.
#include "Zel/attrlog/ZelNboAttrLogSa.h"

#include "Zel/attrlog/Demuxer.h"
#include "Zel/registry/ZelType.h"

namespace Zel {

using NboAttrLog::Demuxer;
using NboAttrLog::Out;
using NboAttrLog::PayloadSection;
using NboAttrLog::TransactToken;

namespace {

// A log without a demultiplexer is refused like a null one, as it could not issue an id.
void needOpenConnection(Ptr<Out> const& out) {
  if (!out || !demuxFor(out->reverseLog())) throwInternalException("the connection is not open");
}

}  // namespace

Entity::ZelNboAttrLogSa::ZelNboAttrLogSa(Zel_BitSet const& flags, unsigned int n,
                                         Ptr<Out> const& out, PtrInterface* parent)
    : AdaptedReactor(flags, n, out, parent) {
  isWeakReferenceIs(flag(Flag::weakNotifier));
}

Entity::ZelNboAttrLogSa::~ZelNboAttrLogSa() = default;

Entity& Entity::ZelNboAttrLogSa::entity() const {
  if (!rawNotifier()) throwInternalException("this state adapter has no entity");
  return *rawNotifier();
}

Out& Entity::ZelNboAttrLogSa::log() const {
  if (!nboAttrLogOut()) throwInternalException("this state adapter has no log");
  return *nboAttrLogOut();
}

// Must run inside a catch handler: elsewhere current_exception() is null.
void Entity::ZelNboAttrLogSa::onNotificationException(AttributeId id) {
  AdaptedReactor::onNotificationException(id);
  if (nboAttrLogOut()) nboAttrLogOut()->failureIs(std::current_exception());
}

void Entity::ZelNboAttrLogSa::zelOnInit() {
  if (!entityId().isValid()) doAssignEntityId();
  doThis();
}

void Entity::ZelNboAttrLogSa::writeKey(Ptr<Out> const& out) const { out << entity().name(); }

void Entity::ZelNboAttrLogSa::doSerializeOrphan() {
  Ptr<Out> const out = &log();
  TypeId const type{entity().fwkType()->fullTypeName()};
  // The peer cannot know the new id yet, so the header addresses the connection, and the id
  // travels in the last section. doThis() only schedules, so the state follows the announcement.
  out->nextHeaderIs({EntityId::connection(), AttrId::orphan});
  out << TransactToken::begin << PayloadSection::typeId << type << PayloadSection::key;
  writeKey(out);
  out << PayloadSection::entityId << entityId() << TransactToken::end;
  doThis();
}

void Entity::ZelNboAttrLogSa::publishAsRoot(Ptr<Out> const& out) {
  needOpenConnection(out);
  joinLogAsRoot(out);
  // The id has to exist before the announcement, which carries it.
  if (!entityId().isValid()) doAssignEntityId();
  doSerializeOrphan();
  streamDemuxer()->beginSync(*this);
}

void Entity::ZelNboAttrLogSa::bindAsRoot(EntityId const& id) {
  // The adapter stays on its present log, but gets the root role and an entry of its own.
  joinLogAsRoot(&log());
  doEntityIdIs(id, streamDemuxer(), true);
}

// A derived class looks its children's adapters up afterwards, on the log that it noted before.
void Entity::ZelNboAttrLogSa::doRemountSelf(Ptr<Out> const& out) {
  Ptr<ZelNboAttrLogSa> const self(this);
  // Both checks come before any change, so a refusal leaves the adapter where it was. Finding
  // itself on the target log is no conflict: it leaves and is announced anew.
  if (out) {
    needOpenConnection(out);
    if (auto const other = entity().zelNboAttrLogSa(out); other && other != self) {
      throw NameInUseException(entity().fullName() + " is already mirrored on that log");
    }
  }
  // Has to precede leaveLog(), which clears the id and the log. Only a root reports its departure
  // here, and one that the peer itself unmounted has already been made unannounced.
  if (role() == Role::root && streamDemuxer()) streamDemuxer()->sendUnmounted(entityId());
  leaveLog();
  if (out) publishAsRoot(out);
}

void Entity::ZelNboAttrLogSa::sendTransactionMarker(AttributeId aid, AttrTransactionType type,
                                                    unsigned int u) {
  // The header names the marker, and the attribute goes in the payload: an `end` for attribute 7
  // carries 7, 2 and `u`.
  NboAttrLog::writeRecord(&log(), {entityId(), AttrId::transactionMarker}, aid,
                          static_cast<std::uint32_t>(type), u);
}

// Answering yes any more often would drop changes that observers make in reply to the peer's.
bool Entity::ZelNboAttrLogSa::handlingFlowInFor(AttributeId aid) const {
  Demuxer const* const demuxer = streamDemuxer();
  if (!demuxer || flag(Flag::reannouncing | Flag::handlingScheduledFlowOut)) return false;
  NboAttrLog::FlowIn const* const input = demuxer->flowIn(entityId());
  // An entity has one input state, so the attribute must match too: with 5 half received, a change
  // of 6 gets false.
  return input && input->iter() && input->aid() == aid;
}

// Lifting goes one way here and takes effect for every adapter that shares the entry. Without an
// entry the answer is false, and checkRemoteWrite() then relies on its other conditions.
bool Entity::ZelNboAttrLogSa::convertedToWritable(bool convert) {
  if (!msgChannel()) return false;
  if (convert) msgChannel()->isWritableIs(true);
  return msgChannel()->isWritable();
}

bool Entity::ZelNboAttrLogSa::prepareImmediateTransmission(AttributeId aid, bool mustWait) {
  // The log is consulted only if output is deferred; otherwise the answer is yes at once. Deferred
  // output may still go directly if the log waives its room limit.
  if (!mustWait) return !flag(Flag::deferOutput) || log().isRoomWaived();
  // The flow-out gives up its half-sent value of this attribute, and the false below keeps the
  // caller from writing now.
  if (auto const pending = flowOut()) pending->abandon(aid);
  return false;
}

}  // namespace Zel
