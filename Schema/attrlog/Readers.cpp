/*
 * Helpers shared by the record readers: two work on the record's read position, and one switches
 * the message channel to content mode.
 */
#include "Schema/attrlog/Readers.h"

namespace Schema {

void skipToValue(Received const& record, std::size_t valueOffset) {
  if (valueOffset == 0) return;
  // If the key ended at 20, an offset of 30 skips 10, while 12 raises.
  if (valueOffset < record.in.position()) {
    Zel::throwRangeException("malformed record: an envelope's value begins inside its key");
  }
  record.in.positionIs(valueOffset);
}

Zel::EntityId peekEntityId(Received const& record) {
  std::size_t const position = record.in.position();
  Zel::EntityId const id = record.in.nextEntityId();
  record.in.positionIs(position);
  return id;
}

void noteContent(AdapterBase const& adapter) {
  if (adapter.msgChannel()) adapter.msgChannel()->modeIs(Zel::MsgChannel::Mode::content);
}

}  // namespace Schema
