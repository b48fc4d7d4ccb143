/*
 * Runs one end of a connection over bytes that the caller moves. Received bytes are cut into
 * records, and each goes to the adapter bound to its entity id; a root announcement instead asks
 * the replica handler for an entity to bind, or is declined. Receiving and sending both run inside
 * `guarded`, which keeps an exception in the outgoing log as the failure and then closes the
 * endpoint. Handlers may close it too, so the state is looked at again after they have run.
 */
#include "Zel/attrlog/Endpoint.h"

#include "Zel/registry/ZelType.h"

namespace Zel::NboAttrLog {
namespace {

// An answer is written whatever the room. This stops a peer that may write nothing from filling
// memory with answers.
constexpr unsigned maxUnreadDeclines = 100'000;

// An exception pointer shows its type only when thrown again. It must not be null, so `reason`
// calls this only in the failed state.
String8 describe(std::exception_ptr const& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (Exception const& error) {
    return error.message();
  } catch (std::exception const& error) {
    return error.what();
  } catch (...) {
    return "an exception of an unknown type";
  }
}

}  // namespace

// A failure kept in the log counts at once, even before `close` has moved it into `state_`.
Endpoint::State Endpoint::state() const noexcept {
  return state_ == State::open && out()->failure() ? State::failed : state_;
}

String8 Endpoint::reason() const {
  return state() == State::failed ? describe(out()->failure()) : closeReason_;
}

void Endpoint::close(String8 const& reason) noexcept {
  if (state_ != State::open) return;
  Ptr<Endpoint> const self(this);
  // Set before the adapters go, because releasing them can run observers, and a nested `close`
  // must return at the check above.
  state_ = out()->failure() ? State::failed : State::closed;
  closeReason_ = reason;
  releaseAdapters();
  // They may hold entities, or this endpoint. One that is running now is a copy.
  replicaHandler_ = nullptr;
  caughtUpHandler_ = nullptr;
}

bool Endpoint::hasOutputWaiting() const noexcept {
  return state() == State::open && (!out()->pending().empty() || (out()->isOpen() && wantsRoom()));
}

bool Endpoint::isCaughtUp(Entity const& replica) const {
  auto const adapter = state() == State::open ? replica.zelNboAttrLogSa(out()) : nullptr;
  return adapter && adapter->msgChannel() && adapter->msgChannel()->isCaughtUp();
}

Ptr<Demuxer::Adapter> Endpoint::newRootAdapter(Entity& entity, Zel_BitSet flags) {
  if (entity.zelNboAttrLogSa(out())) {
    throw NameInUseException(entity.fullName() + " is already mirrored on this connection");
  }
  return entity.newNboAttrLogSa(flags, Adapter::standalone, out(), nullptr);
}

Ptr<Demuxer::Adapter> Endpoint::publish(Ptr<Entity> const& entity, Zel_BitSet flags) {
  if (!entity) throwNullValidPtr();
  if (state() != State::open) throwInternalException("cannot publish: " + reason());
  Ptr<Adapter> adapter = newRootAdapter(*entity, flags);
  try {
    adapter->publishAsRoot(out());
  } catch (...) {
    // This only records the failure. The next `receive` or `runFlowOuts` finds it, does no work
    // and closes the endpoint.
    out()->failureIs(std::current_exception());  // the peer may have been told half of it
    throw;
  }
  return adapter;
}

// A mutator that is still notifying has not finished its change, and an adapter that is applying a
// record has not finished that. Neither can take a record or a pass in between.
void Endpoint::needNoCallback() {
  if (Expect::isOpen(Exception::Id::any)) {
    throwInternalException("a connection cannot be driven from an observer or a handler");
  }
}

template <class Work>
Endpoint::State Endpoint::guarded(Work const& work) {
  needNoCallback();
  Ptr<Endpoint> const self(this);
  // While this lives, `needNoCallback` refuses a nested call from an observer or handler.
  Expect const busy(Exception::Id::any);
  try {
    if (state() == State::open) work();
  } catch (...) {
    if (state_ != State::open) throw;  // closed meanwhile, so there is nowhere to keep it
    out()->failureIs(std::current_exception());
  }
  if (state() == State::failed) close();
  return state_;
}

Endpoint::State Endpoint::runFlowOuts() {
  return guarded([this] { runPasses(); });
}

Endpoint::State Endpoint::receive(Bytes bytes) {
  return guarded([this, bytes] {
    in()->append(bytes);
    wakeFlowOuts();  // a record can lift the `resyncMark` that holds one up
    // Checked before every record, since applying the last one may have closed the endpoint. A
    // record that is not yet whole stays queued for a later call.
    while (state() == State::open) {
      std::optional<MsgHeader> const header = in()->nextRecord();
      if (!header) return;
      dispatch(*header);
    }
  });
}

void Endpoint::dispatch(MsgHeader const& header) {
  AttributeId const aid = header.attributeId;
  if (header.entityId == EntityId::connection() && aid == AttrId::orphan) return receiveRoot();

  // Held by a counted pointer, because the record can make the connection let go of its adapter.
  Ptr<Adapter> const adapter = reactor(header.entityId);
  if (!adapter) {
    skipRecordFor(header.entityId);
  } else if (aid == AttrId::transactionMarker) {
    receiveMarker(*adapter);
  } else {
    auto const length = static_cast<unsigned int>(in()->bytesLeft());
    adapter->handleAttrDeserialization(aid, {header.tagWord}, length, nullptr);
    if (aid == AttrId::syncMode) noteSyncMode(*adapter);
  }
}

void Endpoint::receiveMarker(Adapter& adapter) {
  using Type = Adapter::AttrTransactionType;
  adapter.checkRemoteWrite(AttrId::transactionMarker);  // two markers can empty a collection
  AttributeId const aid = in()->nextint();
  std::uint32_t const type = in()->nextU32();
  // The raw number is checked before it is used as a type; `end` itself is still allowed.
  if (Type{type} > Type::end) {
    throwRangeException(format("malformed record: %u is no transaction type", type));
  }
  adapter.handleAttrTransaction(aid, Type{type}, in()->nextU32());
}

void Endpoint::noteSyncMode(Adapter& adapter) {
  bool const isReplica = adapter.role() == Adapter::Role::root && adapter.hasUnifiedEntityId();
  if (!isReplica || adapter.syncMode() != Adapter::SyncMode::synced) return;
  if (adapter.msgChannel()->isCaughtUp()) return;
  // Set before the handler runs, so that `isCaughtUp` is already true inside it. It also keeps a
  // later `synced` record from calling the handler again.
  adapter.msgChannel()->isCaughtUpIs(true);
  // A copy, so that the handler can replace itself.
  if (CaughtUpHandler const handler = caughtUpHandler_) handler(&adapter.entity());
}

void Endpoint::receiveRoot() {
  In& record = *in();
  record.needSection(PayloadSection::typeId);
  String8 const typeName = record.nextString();
  ZelType const* const type = ZelType::typeNode(typeName);
  if (!type) throwRangeException("the peer announced the unknown type " + typeName);
  record.needSection(PayloadSection::key);
  // Reads the key from the record, so it has to stay between the type name and the entity id.
  Ptr<Entity> const announced = type->newEntity(in(), {}, Adapter::standalone, nullptr);
  record.needSection(PayloadSection::entityId);
  EntityId const id = record.nextEntityId();
  // The announcing side issues the id of its root, so one from this side's half means that both
  // ends were given the same side.
  if (id.isValid() && isOwnSide(id) && id != EntityId::connection()) {
    throwRangeException(
        "the peer announced a root with an id of this side; both ends of a "
        "connection cannot be of the same side");
  }
  // With no entity present, an id that is already bound is refused as another entity's.
  acceptsAnnouncedId(id, nullptr);

  ReplicaHandler const handler = replicaHandler_;
  Replica const replica = handler ? handler(announced) : Replica{};
  // The handler may have closed the endpoint, after which nothing can be bound or answered.
  if (state() != State::open) return;
  if (replica.entity) {
    bindReplica(replica, *announced, id);
  } else {
    decline(id);
  }
}

void Endpoint::decline(EntityId id) {
  // Counts the declines in a row that found the log full. The 100,001st raises before its answer
  // is written; one that finds room sets the count back to 0.
  unreadDeclines_ = out()->freeBytes() > 0 ? 0 : unreadDeclines_ + 1;
  if (unreadDeclines_ > maxUnreadDeclines) {
    throwRangeException(
        "the peer keeps announcing roots, and does not read that they are declined");
  }
  sendUnmounted(id);
}

void Endpoint::bindReplica(Replica const& replica, Entity const& announced, EntityId id) {
  Entity& entity = *replica.entity;
  // The handler may return another entity than the announced one, and the peer's attributes fit it
  // only if type and key agree.
  if (entity.fwkType() != announced.fwkType() || entity.keyString() != announced.keyString()) {
    throwInternalException(entity.fullName() + " cannot be the replica of the " +
                           announced.fwkType()->fullTypeName() + " " + announced.fullName());
  }
  newRootAdapter(entity, replica.flags)->bindAsRoot(id);
}

}  // namespace Zel::NboAttrLog
