// The receiving side of a resynchronisation. The begin marker marks every member, a member that
// arrives again loses its mark, and the end marker removes those that still have one.
#pragma once

#include "Schema/attrlog/Children.h"
#include "Schema/model/Entity.h"

namespace Schema {

using TransactionType = AdapterBase::AttrTransactionType;

/// A child entity's mark is on its adapter, and so belongs to one log.
inline void markChild(AdapterBase const& adapter, Zel::Entity* child) {
  if (auto const own = findChildAdapter(child, adapter.nboAttrLogOut())) {
    own->flagIs(Zel::Flag::resyncMark, true);
  }
}

template <KeyedRow R>
void mark(AdapterBase const& adapter, R const&, ElementOf<R>& member) {
  if constexpr (SetRow<R>) {
    member.zelMarkedForDeletionIs(true);
  } else {
    markChild(adapter, &member);
  }
}

template <KeyedRow R>
bool isStale(AdapterBase const& adapter, R const& row, ElementOf<R>& member, bool isFirstRound) {
  if constexpr (SetRow<R>) {
    return member.zelMarkedForDeletion();
  } else {
    auto const own = findChildAdapter(&member, adapter.nboAttrLogOut());
    if (own) return own->flag(Zel::Flag::resyncMark);
    // The peer has never named it. It stays if it was added here and waits to be announced, or if
    // an observer of this sweep has added it: that one would only put it back, round after round.
    auto const pending = flowOutOf(adapter, row);
    return isFirstRound && !(pending && pending->dirtyKeys(row)[member.fwkKey()]);
  }
}

/// Goes over the members again until a round leaves them as they were, since the observers of a
/// removal can change them.
template <KeyedRow R>
void transact(AdapterBase& adapter, R const& row, TransactionType type) {
  auto& owner = ownerOf(adapter, row);
  for (bool isFirstRound = true;; isFirstRound = false) {
    std::uint32_t const stamp = read(owner, row).version();
    for (auto it = R::of(owner).begin(); it; ++it) {
      // If an observer has ended the mirroring, no member has an adapter and all would look stale.
      if (!adapter.nboAttrLogOut() || adapter.nboAttrLogOut()->failure()) return;
      if (type == TransactionType::begin) {
        mark(adapter, row, *it);
      } else if (type == TransactionType::end && isStale(adapter, row, *it, isFirstRound)) {
        AdapterBase::IsActiveAnchor const active(&adapter);
        memberDel(owner, row, it);
      }
    }
    if (stamp == read(owner, row).version()) return;
  }
}

/// A single child is never swept: a peer that has none says so in a record.
template <ChildRow R>
void transact(AdapterBase& adapter, R const& row, TransactionType type) {
  auto const& owner = ownerOf(adapter, row);
  if (!read(owner, row)) return;
  Zel::Entity* const child = read(owner, row).ptr();
  if (type == TransactionType::begin) markChild(adapter, child);
}

}  // namespace Schema
