// Whether a change is written now, later or not at all.
#include "Schema/attrlog/AdapterBase.h"
#include "Zel/registry/ZelAttr.h"

namespace Schema {

using Zel::Flag;

// writeString and Walk::run take closed as nothing left to send, and declined as work still
// pending. The read-only test comes last, so suppressed output or a missing log does not raise.
AdapterBase::Gate AdapterBase::gate(Zel::AttributeId id) {
  if (flag(Flag::syncModeChanging)) return Gate::declined;
  if (flag(Flag::isActive)) return Gate::closed;
  if (handlingFlowInFor(id)) return Gate::declined;
  if (isOutputSuppressed() || !nboAttrLogOut()) return Gate::closed;
  if (flag(Flag::readOnlyLocal) && !convertedToWritable(false)) doThrowReadOnly(descriptorOf(id));
  return Gate::open;
}

AdapterBase::Gate AdapterBase::writerGate(Zel::AttributeId id) {
  Gate const result = gate(id);
  // Clearing the flag shows a reader that the mutator's reaction has run: bindIfUnbound reacts
  // itself only while it is still set.
  if (result == Gate::closed) flagIs(Flag::isActive, false);
  return result;
}

bool AdapterBase::mayWriteNow(Zel::AttributeId id, bool isKeyed) {
  bool const hasRoom = nboAttrLogOut()->hasSufficientBuffer();
  if (flowOut()) {
    // A key that has to wait does not put its attribute's walk out of date.
    return prepareImmediateTransmission(id, !hasRoom && !isKeyed) && hasRoom;
  }
  // Without a flow-out, a scheduled pass may write even when room is short. Any other change needs
  // room and no deferral, or it leaves a flow-out behind.
  if (flag(Flag::handlingScheduledFlowOut) || (hasRoom && !flag(Flag::deferOutput))) return true;
  needFlowOut(id);
  return false;
}

Zel::Ptr<FlowOutBase> AdapterBase::needFlowOut(Zel::AttributeId id) {
  if (!flowOut()) {
    Zel::NboAttrLog::Demuxer* const demuxer = streamDemuxer();
    if (!demuxer)
      Zel::throwInternalException("a change has to wait, but its log has no connection");
    demuxer->createFlowOut(this, {}, false, FlowOutBase::nothing)->attrIdIs(id);
  }
  return static_cast<FlowOutBase*>(flowOut().ptr());
}

}  // namespace Schema
