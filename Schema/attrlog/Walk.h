// Sending a whole set or collection, between a begin and an end marker, over as many passes as that
// takes; and then the keys that changed while the log was full.
#pragma once

#include "Schema/attrlog/Writers.h"

namespace Schema {

template <KeyedRow R>
class Walk {
 public:
  Walk(AdapterBase& adapter, R const& row)
      : adapter_(adapter), row_(row), step_(stepOf(row)), pending_(flowOutOf(adapter, row)) {}

  /// True if nothing of the attribute is left for this pass.
  bool run() {
    AdapterBase::Gate const gate = adapter_.gate(row_.id);
    if (gate != AdapterBase::Gate::open) return gate == AdapterBase::Gate::closed;
    if (!pending_) {
      for (auto& member : members()) write(member);
      return true;
    }

    // A member that was put off would be missing between the markers, and the peer would remove
    // it. So the writers may always write, and the walk stops between members.
    AdapterBase::Out::RoomWaiver const waiver(adapter_.nboAttrLogOut());
    if (!pending_->bit(step_) && !(pending_->zelDataBits() & FlowOutBase::skipWalksBit)) {
      // So would one that is not announced again.
      AdapterBase::FlagScope const announceAll(adapter_, Zel::Flag::skipAnnouncement, false);
      Iterator it = resume();
      if (!writeUntilStopped(it)) return stopAt(it);
    }
    if (pending_->attrId() != row_.id) return true;
    if (!pending_->bit(step_)) finish();
    return replayDirtyKeys();
  }

 private:
  using Iterator = typename R::Stored::Iterator;
  using Type = AdapterBase::AttrTransactionType;

  typename R::Stored const& members() const { return R::of(ownerOf(adapter_, row_)); }

  void write(ElementOf<R>& member) {
    if constexpr (SetRow<R>) {
      writeMember(adapter_, row_, member.key(), member.value(), false);
    } else {
      writeMember(adapter_, row_, member.fwkKey(), &member);
    }
  }

  Iterator resume() {
    if (auto const key = pending_->template bookmarkDeq<KeyOf<R>>(row_.id)) {
      return Iterator(members(), *key);
    }
    adapter_.sendTransactionMarker(row_.id, Type::begin, 0);
    return Iterator(members());
  }

  // False if it had to stop; `it` then stands on the next member to write, if there is one.
  bool writeUntilStopped(Iterator& it) {
    while (it) {
      write(*it);
      if (pending_->isStopped()) return false;
      pending_->dirtyKeyDel(row_, it->fwkKey());
      ++it;
      if (!adapter_.continueFlowOut()) return false;
    }
    return true;
  }

  bool stopAt(Iterator const& it) {
    if (it) {
      pending_->bookmarkIs(row_.id, it->fwkKey());
      return false;
    }
    finish();
    return pending_->dirtyKeys(row_).empty();
  }

  void finish() {
    adapter_.sendTransactionMarker(row_.id, Type::end, 0);
    pending_->bitIs(step_, true);
  }

  bool replayDirtyKeys() {
    for (auto const& marker : pending_->dirtyKeys(row_)) {
      if (!adapter_.continueFlowOut()) return false;
      if constexpr (SetRow<R>) adapter_.entity().touchCountInc();  // a replay counts as a read
      react(adapter_, row_, marker.key());
      if (pending_->isStopped()) return false;
      pending_->dirtyKeyDel(row_, marker.key());
    }
    return true;
  }

  AdapterBase& adapter_;
  R const& row_;
  Step const step_;
  Zel::Ptr<FlowOut<OwnerOf<R>>> const pending_;
};

template <KeyedRow R>
bool walk(AdapterBase& adapter, R const& row) {
  return Walk<R>(adapter, row).run();
}

}  // namespace Schema
