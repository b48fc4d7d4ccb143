/*
 * Sends a string as a run of records and gathers it again on the receiving side. writeString
 * writes pieces while there is room; when it must stop, it parks its position in the flow-out,
 * from which a scheduled pass resumes. readPiece keeps a partly received string in the demuxer's
 * input state, and returns it once nothing more is pending.
 */
#include "Schema/attrlog/Strings.h"

namespace Schema {
namespace {

using Position = Zel::String8::IteratorConst;

constexpr std::size_t roomForImmediatePiece = 49152;

// Outside a pass only a first piece goes out.
bool mayWritePiece(AdapterBase const& adapter, Position const& position) {
  AdapterBase::Out const& out = *adapter.nboAttrLogOut();
  if (!adapter.flowOut())
    return position.position() == 0 && out.freeBytes() >= roomForImmediatePiece;
  return adapter.continueFlowOut() && out.freeBytes() >= out.maxMessageSize();
}

void savePosition(AdapterBase& adapter, Step const& step, Position const& position) {
  bool const isNew = !adapter.flowOut();
  auto const pending = adapter.needFlowOut(step.id);
  // In a pass, workStep sets the dirty bit from the result. A flow-out that is made here has to
  // get its bit at once.
  if (isNew) {
    pending->bitIs(step, true);
    pending->outstandingKeysIs(1);
  }
  pending->valueIterIs(step.id, position);
}

}  // namespace

bool writeString(AdapterBase& adapter, Step const& step, Zel::String8 const& current) {
  AdapterBase::Gate const gate = adapter.writerGate(step.id);
  if (gate != AdapterBase::Gate::open) return gate == AdapterBase::Gate::closed;

  std::optional<Position> position;
  if (auto const pending = adapter.flowOut()) {
    if (!adapter.flag(Zel::Flag::handlingScheduledFlowOut)) {
      adapter.prepareImmediateTransmission(step.id, true);
      adapter.needFlowOut(step.id)->bitIs(step, true);
      return false;
    }
    position = pending->valueIterDeq(step.id);
    // The peer gathers one string of an entity at a time.
    if (pending->valueIterOwner() != 0) return false;
  }
  // A resumed string skips this, so going out over several passes does not count as further
  // touches.
  if (!position) {
    adapter.entity().touchCountInc();
    position = current.begin();
  }

  // The end is tested after the write, so an empty string still sends one record.
  do {
    if (!mayWritePiece(adapter, *position)) {
      savePosition(adapter, step, *position);
      return false;
    }
    writeRecord(adapter.nboAttrLogOut(), {adapter.entityId(), step.id}, *position);
  } while (!position->atEnd());
  return true;
}

std::optional<Zel::String8> readPiece(AdapterBase const& adapter,
                                      AdapterBase::Received const& record) {
  Zel::NboAttrLog::FlowIn* const input = record.demuxer.flowIn(adapter.entityId());
  // Input state can exist without an iterator, as after a begin marker; only a saved iterator
  // means that a string is under way.
  Zel::String8::Iterator* const saved = input ? input->iter() : nullptr;
  if (saved && input->aid() != record.aid) {
    Zel::throwRangeException("malformed record: a string begins in the middle of another");
  }
  Zel::String8::Iterator fresh;
  Zel::String8::Iterator& receiver = saved ? *saved : fresh;
  if (record.length != 0) record.in.nextPiece(record.length, receiver);

  if (receiver.pending() == 0) {
    // The input state goes before the string is stored. While it exists, an observer's answer to
    // the new value would be taken for a change that is about to be overwritten.
    Zel::String8 const whole = receiver.gathered();
    record.demuxer.flowInDel(adapter.entityId());
    return whole;
  }
  // Later pieces advance the saved iterator in place, so only a first piece has to store one.
  if (!saved) {
    auto const state = record.demuxer.flowInIs(adapter.entityId());
    state->aidIs(record.aid);
    state->iterIs(std::make_unique<Zel::String8::Iterator>(std::move(fresh)));
  }
  return std::nullopt;
}

}  // namespace Schema
