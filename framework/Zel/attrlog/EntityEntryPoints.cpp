// How an entity's state adapters are found, made and dropped. The entity keeps no table of them:
// their notification adapters stand at the head of its list of observers.
#include "Zel/attrlog/Demuxer.h"
#include "Zel/attrlog/ZelNboAttrLogSa.h"

namespace Zel {
namespace {

using Adapter = Entity::ZelNboAttrLogSa;
using NboAttrLog::Demuxer;
using NboAttrLog::Out;

// Answers the first match in list order, or null. The cast is valid only after `isStreamAdapter`
// has said yes.
template <class Matches>
Adapter* findAdapter(Entity const& entity, Matches const& matches) {
  for (auto* notifiee = entity.notifiees().first(); notifiee;
       notifiee = Entity::NotifieeList::next(notifiee)) {
    auto* const reactor = notifiee->zelRawReactor();
    if (!reactor || !reactor->isStreamAdapter()) continue;
    if (auto* const adapter = static_cast<Adapter*>(reactor); matches(*adapter)) return adapter;
  }
  return nullptr;
}

}  // namespace

Ptr<Adapter const> Entity::zelNboAttrLogSa(Ptr<Out const> const& out) const {
  return const_cast<Entity*>(this)->zelNboAttrLogSa(out);
}

Ptr<Adapter> Entity::zelNboAttrLogSa(Ptr<Out const> const& out) {
  // Without a log, any adapter will do that has no outgoing log, or that has a unified id and is
  // still on a connection.
  if (!out) {
    return findAdapter(*this, [](Adapter const& adapter) {
      return !adapter.nboAttrLogOut() || (adapter.hasUnifiedEntityId() && adapter.streamDemuxer());
    });
  }
  Demuxer const* const demuxer = demuxFor(out->reverseLog());
  Adapter* found = nullptr;
  // The result is in `found`, not in what the search returns, because the answer may be another
  // adapter than the one being visited.
  findAdapter(*this, [&](Adapter& adapter) {
    if (adapter.nboAttrLogOut() == out) {
      found = &adapter;
    } else if (demuxer) {
      Adapter* const namesake = demuxer->reactor(adapter.entityId());
      // Ids are unique only within a connection: the first that an accepting side issues is (1 <<
      // 2) | (1 << 1) | 1 = 7 on each. So a hit under the same id counts only if it is bound to
      // this entity.
      if (namesake && namesake->zelNotifierEntity() == this) found = namesake;
    }
    return found || !demuxer;
  });
  return found;
}

// Looks for a second adapter, never `ref` itself, that shares its message channel. If `ref` has no
// channel, one with a unified id is taken instead.
Ptr<Adapter> Entity::zelNboAttrLogSaForMsgChannel(Ptr<Adapter> const& ref) const {
  if (!ref) return nullptr;
  return findAdapter(*this, [&ref](Adapter const& adapter) {
    if (ref == &adapter || !adapter.entityId().isValid() || !adapter.streamDemuxer()) return false;
    return adapter.msgChannel() == ref->msgChannel() ||
           (!ref->msgChannel() && adapter.hasUnifiedEntityId());
  });
}

ValidPtr<Adapter> Entity::zelNboAttrLogSaIs(Zel_BitSet flags, unsigned int n, Ptr<Out> const& out,
                                            PtrInterface* parent) {
  if (!out) throwNullValidPtr();
  if (Ptr<Adapter> existing = zelNboAttrLogSa(out)) {
    // An adapter of the entity's own class is kept and only gets the new flags; `n` and `parent`
    // are then ignored. One of another class loses its registration and is replaced.
    if (isOwnNboAttrLogSa(*existing)) {
      existing->notificationFlagsIs(flags);
      return existing;
    }
    zelNboAttrLogSaDel(out);
  }
  return newNboAttrLogSa(flags, n, out, parent);
}

Ptr<Adapter> Entity::zelNboAttrLogSaDel(Ptr<Out const> const& out) {
  Demuxer* const demuxer = out ? demuxFor(out->reverseLog()) : nullptr;
  if (!demuxer) return nullptr;
  Ptr<Adapter> adapter = zelNboAttrLogSa(out);
  // Only the registration goes. The adapter is returned still alive, for the caller to hold or
  // drop.
  if (adapter) demuxer->reactorDel(adapter->entityId());
  return adapter;
}

bool Entity::isOwnNboAttrLogSa(Adapter const& adapter) const {
  // Compares the exact class, so an adapter of a derived class does not count as the entity's own.
  return zelHasAttrLogInterface() && typeid(adapter) == nboAttrLogSaClass()->type;
}

Ptr<Adapter> Entity::newNboAttrLogSa(Zel_BitSet flags, unsigned int n, Ptr<Out> const& out,
                                     PtrInterface* parent) {
  if (!zelHasAttrLogInterface()) throwInternalException(fullName() + " cannot be mirrored");
  Ptr<Adapter> adapter = nboAttrLogSaClass()->construct(flags, *this, n, out, parent);
  // Turned on only once the adapter is fully constructed.
  adapter->hasNotificationActiveIs(true);
  return adapter;
}

// Done here, and not where the parent reports the removal, so that it happens on every log
// whatever that log's room and flags are.
void Entity::retireChildAdapters() {
  auto const isLiveChild = [](Adapter const& adapter) {
    return adapter.role() == Adapter::Role::child && adapter.nboAttrLogOut();
  };
  // Searches from the head again each time, as a remount can change the list. To end the loop,
  // each remount must leave its adapter without the child role or without a log.
  while (Ptr<Adapter> const adapter = findAdapter(*this, isLiveChild)) {
    adapter->doRemountSelf(nullptr);
  }
}

}  // namespace Zel
