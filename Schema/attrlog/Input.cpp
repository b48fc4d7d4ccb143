// Finding the attribute that a received record or marker is about.
#include <algorithm>
#include <functional>

#include "Schema/attrlog/AdapterBase.h"

namespace Schema {

using Zel::Flag;

bool AdapterBase::handleOwnRecord(Received& record) {
  std::size_t valueOffset = 0;
  if (attributeOf(record.aid) == Zel::AttrId::envelope &&
      std::any_of(steps().begin(), steps().end(), std::mem_fn(&Step::ownsEntities))) {
    valueOffset = openEnvelope(record);
  }
  Step const* const step = findStep(steps(), attributeOf(record.aid));
  if (!step || (record.aid < 0 && !step->isKeyed() && !step->ownsEntities())) return false;
  receive(record, valueOffset);
  return true;
}

// An envelope lists the ids that a child attribute has in several versions of a class. The first
// one that this class knows becomes the record's.
std::size_t AdapterBase::openEnvelope(Received& record) const {
  Zel::NboAttrLog::In& in = record.in;
  std::size_t const start = in.position();
  std::size_t const end = start + in.nextU16();
  std::size_t const valueLength = in.nextU16();
  if (end < in.position() || end - in.position() > in.bytesLeft()) {
    Zel::throwRangeException("malformed record: an envelope's length is outside the record");
  }
  while (in.position() < end) {
    Zel::AttributeId const candidate = in.nextint();
    if (in.position() > end)
      Zel::throwRangeException("malformed record: an envelope ends in an id");
    Step const* const step = findStep(steps(), attributeOf(candidate));
    if (step && step->ownsEntities()) {
      record.aid = candidate;
      in.positionIs(end);
    }
  }
  if (record.aid > 0) in.nextU32();
  return valueLength == 0 ? 0 : start + valueLength;
}

void AdapterBase::handleAttrTransaction(Zel::AttributeId aid, AttrTransactionType type,
                                        unsigned int u) {
  // Observers of a sweep may let go of any of these.
  Zel::Ptr<AdapterBase> const self(this);
  Zel::Ptr<Zel::Entity> const target = zelNotifierEntity();
  Zel::Ptr<Zel::NboAttrLog::Demuxer> const demuxer = streamDemuxer();
  auto const isScalar = [](Step const& step) { return step.kind == Step::Kind::scalar; };

  if (target && demuxer && !std::all_of(steps().begin(), steps().end(), isScalar)) {
    Zel::NboAttrLog::FlowIn* const input = demuxer->flowIn(entityId());
    if (!input && type == AttrTransactionType::begin && !flag(Flag::syncModeChanging)) {
      demuxer->flowInIs(entityId())->aidIs(aid);
    } else if (input && type == AttrTransactionType::end && input->aid() == aid) {
      input->handlingTransactionIs(true);
    }
    markOrSweep(aid, type);
  }
  // This drops the attribute's input state, and with it a partly received string.
  ZelNboAttrLogSa::handleAttrTransaction(aid, type, u);
}

void AdapterBase::syncModeIs(SyncMode mode) {
  StreamAdapter::syncModeIs(mode);
  runTransactionBlock();
}

void AdapterBase::runTransactionBlock() {
  Zel::NboAttrLog::Demuxer const* const demuxer = streamDemuxer();
  if (!demuxer || demuxer->applyDepth() > 1 || !flag(Flag::isActive)) return;
  Zel::Ptr<AdapterBase> const self(this);
  auto const type =
      syncMode() == SyncMode::syncing ? AttrTransactionType::begin : AttrTransactionType::end;
  for (Step const& step : steps()) {
    if (step.isKeyed() || step.ownsEntities()) AdapterBase::handleAttrTransaction(step.id, type, 0);
  }
}

}  // namespace Schema
