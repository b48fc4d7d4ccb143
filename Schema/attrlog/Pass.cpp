// The scheduled pass: what is pending goes out in the order of the ids, until the log is full.
#include "Schema/attrlog/AdapterBase.h"

namespace Schema {

Zel::AttributeId AdapterBase::handleAttrFlowOut(Zel::AttributeId start) {
  Zel::Ptr<FlowOutBase> const pending = static_cast<FlowOutBase*>(flowOut().ptr());
  if (!pending) return 0;
  HandlingScheduledFlowOutAnchor const inPass(*this);
  Out::RoomWaiver const waiver(nboAttrLogOut());
  pending->isStoppedIs(false);
  sendAborts(*pending);

  Steps const all = steps();
  Step const* step = findStep(all, start);
  if (start < all.front().id) {
    if (Zel::AttributeId const resumeAt = StreamAdapter::handleAttrFlowOut(start)) return resumeAt;
    if (!continueFlowOut()) return all.front().id;
    step = &all.front();
  }
  if (!step) return 0;

  for (;; ++step) {
    bool const isDone = workStep(*step, *pending);
    if (pending->isStopped()) return step->id;
    if (step == &all.back()) return step->isKeyed() && !isDone ? step->id : 0;
    if (continueFlowOut()) continue;

    bool const isSingleRecord = !step->isKeyed() && step->kind != Step::Kind::string;
    if (!isDone) return step->id;
    return isSingleRecord || pending->hasDirtyAttributes() ? step[1].id : 0;
  }
}

void AdapterBase::sendAborts(FlowOutBase& pending) {
  for (auto const& abort : pending.pendingAborts()) {
    sendTransactionMarker(abort.key(), AttrTransactionType::abort, 0);
    pending.pendingAbortDel(abort.key());
  }
}

// Answers whether the step is complete. A reaction clears its own dirty bit when it writes.
bool AdapterBase::workStep(Step const& step, FlowOutBase& pending) {
  pending.attrIdIs(step.id);
  if (step.isKeyed()) return sendPending(step.id);
  if (step.kind != Step::Kind::string) {
    if (pending.bit(step)) sendPending(step.id);
    return true;
  }
  bool const isPending = pending.bit(step) || pending.valueIterOwner() == step.id;
  bool const isDone = !isPending || sendPending(step.id);
  pending.bitIs(step, !isDone);
  return isDone;
}

}  // namespace Schema
