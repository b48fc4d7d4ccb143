#include "Zel/attrlog/FlowOutQueue.h"

#include "Zel/attrlog/StreamAdapter.h"

namespace Zel::NboAttrLog {

void FlowOutQueue::add(Ptr<FlowOut> const& flowOut) {
  StreamAdapter& adapter = *flowOut->adapter();
  if (adapter.flowOut_) flowOut->supersede(*adapter.flowOut_);
  flowOut->place_ = waiting_.insert(waiting_.end(), flowOut);
  remove(adapter);
  adapter.flowOut_ = flowOut.ptr();
  adapter.flagIs(Flag::directOutput, false);
  if (flowOut->awaitedBy_) flowOut->awaitedBy_->fullFlowOutsInc();
}

void FlowOutQueue::remove(StreamAdapter& adapter) noexcept {
  // Released last, since it may hold the last reference to the adapter and so to its entity.
  Ptr<FlowOut> const flowOut = std::exchange(adapter.flowOut_, nullptr);
  if (!flowOut) return;
  adapter.flagIs(Flag::directOutput, true);
  adapter.freeResyncState(flowOut);
  if (flowOut->awaitedBy_) flowOut->awaitedBy_->fullFlowOutsDec();
  listOf(*flowOut).erase(flowOut->place_);
}

void FlowOutQueue::clear() noexcept {
  for (List* const list : {&waiting_, &parked_}) {
    while (!list->empty()) remove(*list->front()->adapter());
  }
}

void FlowOutQueue::moveToBack(FlowOut& flowOut, bool parked) noexcept {
  List& from = listOf(flowOut);
  flowOut.isParked_ = parked;
  listOf(flowOut).splice(listOf(flowOut).end(), from, flowOut.place_);
}

void FlowOutQueue::wake() noexcept {
  while (!parked_.empty()) moveToBack(*parked_.front(), false);
}

// A log that drains slowly never has room for a piece of a string if busy writers take each byte as
// it is freed. So they have to queue up behind a flow-out that is waiting for more.
void FlowOutQueue::run(Out& out) {
  out.isRoomReservedIs(false);
  wake();
  while (!waiting_.empty() && out.freeBytes() > 0) {
    Ptr<FlowOut> const flowOut = waiting_.front();
    if (!givePass(*flowOut, out)) return out.isRoomReservedIs(true);
  }
}

// Answers false if the flow-out has to wait, in front, for the log to drain.
bool FlowOutQueue::givePass(FlowOut& flowOut, Out const& out) {
  StreamAdapter& adapter = *flowOut.adapter();
  if (adapter.isOutputSuppressed()) {
    moveToBack(flowOut, true);
    return true;
  }

  std::size_t const bytesBefore = out.pending().size();
  AttributeId const start = flowOut.resumeAt_;
  flowOut.resumeAt_ = adapter.handleAttrFlowOut(start);
  if (adapter.flowOut_ != &flowOut) return true;

  // A pass that ran to the end may have left work behind its start, so its result cannot tell.
  if (!flowOut.hasDirtyAttributes()) {
    remove(adapter);
    return true;
  }
  bool const hasWrapped = start != FlowOut::everything && flowOut.resumeAt_ == FlowOut::everything;
  bool const hasAdvanced = hasWrapped || out.pending().size() > bytesBefore;
  // A piece of a string needs more than just any room.
  if (!hasAdvanced && !flowOut.isStopped() && bytesBefore > 0) return false;
  moveToBack(flowOut, flowOut.isStopped() || !hasAdvanced);
  return true;
}

}  // namespace Zel::NboAttrLog
