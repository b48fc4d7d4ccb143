/*
 * Moves records between tests and endpoints by way of the byte stream that the real logs produce
 * and read, so framing is exercised rather than imitated. Records become bytes through an output
 * log and turn back into records through an input log, and outline() shortens them for comparison.
 * On top of that, End takes everything written after a pass and feeds records in, while Link
 * passes what one end wrote to the other until neither has more to say. Taking matters to the
 * flow: it empties the log, which gives a small one room for the next pass.
 */
#include "tests/attrlog/Harness.h"

#include <cctype>

namespace AttrLogTest {
namespace {

// More than any test needs, so that a scheduler that never finishes fails instead of hanging.
constexpr int mostRounds = 100'000;

Bytes asBytes(std::string const& text) {
  return {reinterpret_cast<std::uint8_t const*>(text.data()), text.size()};
}

std::string asText(Bytes bytes) { return {bytes.begin(), bytes.end()}; }

std::string subjectOf(Record const& record) {
  auto const in = inputOf(record);
  switch (record.header.attributeId) {
    case AttrId::orphan:
      return "root";
    case AttrId::unmounted:
      return "unmounted";
    case AttrId::syncMode:
      return SyncMode{in->nextU32()} == SyncMode::syncing ? "syncing" : "synced";
    case AttrId::transactionMarker: {
      // The attribute id precedes the type in the payload. It is read in a statement of its own
      // because C++ leaves the order of operands of `+` open, and both reads advance the same
      // input.
      std::string const aid = std::to_string(in->nextint());
      return std::array{"begin(", "abort(", "end("}.at(in->nextU32()) + aid + ")";
    }
    default:
      return std::to_string(record.header.attributeId);
  }
}

void append(Records& to, Records const& more) { to.insert(to.end(), more.begin(), more.end()); }

}  // namespace

// GoogleTest finds this by argument-dependent lookup and prints a mismatching record as hex,
// header included.
void PrintTo(Record const& record, std::ostream* stream) {
  std::string const text = bytesOf({record});
  for (std::uint8_t const byte : asBytes(text)) *stream << format("%02x", byte);
}

// For "01 'a'" the result is the two bytes 01 and 61. A text without its closing quote runs into
// at(), which throws std::out_of_range.
std::string bytes(std::string_view notation) {
  std::string result;
  for (std::size_t at = 0; at < notation.size(); ++at) {
    if (notation[at] == '\'') {
      while (notation.at(++at) != '\'') result += notation[at];
    } else if (!std::isspace(static_cast<unsigned char>(notation[at]))) {
      // `at++` steps over the first digit and the loop over the second.
      result += static_cast<char>(std::stoi(std::string(notation.substr(at++, 2)), nullptr, 16));
    }
  }
  return result;
}

std::string bytesOf(Records const& records) {
  auto const out = make<Out>();
  for (Record const& record : records) {
    out->nextHeaderIs(record.header);
    out << TransactToken::begin;
    out->writeBytes(record.payload.data(), record.payload.size());
    out << TransactToken::end;
  }
  return asText(out->pending());
}

Records parse(Bytes stream) {
  In in;
  in.append(stream);
  Records records;
  while (auto const header = in.nextRecord()) {
    // Whatever is left of the record after its header is the payload, and it is copied, so the
    // records outlive the stream.
    records.push_back({*header, asText(in.nextBytes(in.bytesLeft()))});
  }
  EXPECT_FALSE(in.hasPartialRecord());
  return records;
}

Record announcement(EntityId parent, AttributeId aid, String8 const& name, EntityId child) {
  return {{.entityId = parent, .attributeId = aid, .tagWord = 151}, payloadOf(name, child)};
}

Record marker(EntityId entity, AttributeId aid, Marker type) {
  return record(entity, AttrId::transactionMarker, aid, static_cast<std::uint32_t>(type), 0U);
}

Record syncModeRecord(EntityId entity, SyncMode mode) {
  return record(entity, AttrId::syncMode, static_cast<std::uint32_t>(mode));
}

// The text is appended as bare bytes with no length in front. For "abcd" cut in half, the pieces
// are 4 with "ab" and 2 with "cd".
Record piece(EntityId entity, AttributeId aid, std::uint32_t toEnd, std::string const& text) {
  return {{entity, aid}, payloadOf(toEnd) + text};
}

Ptr<In> inputOf(Record const& record, Ptr<In> in) {
  in->append(asBytes(bytesOf({record})));
  in->nextRecord();
  return in;
}

Records only(EntityId entity, Records records) {
  std::erase_if(records, [entity](Record const& r) { return r.header.entityId != entity; });
  return records;
}

std::string outline(Records const& records) {
  std::string result;
  for (Record const& record : records) {
    if (!result.empty()) result += ' ';
    result += subjectOf(record);
  }
  return result;
}

EntityId End::newEntityId() {
  // Runs first, so that a hook that throws leaves the serial number unused.
  beforeNewId();
  return Endpoint::newEntityId();
}

Ptr<Adapter> End::attachEntity(Entity& entity, Zel_BitSet flags) {
  return entity.zelNboAttrLogSaIs(flags, Adapter::standalone, out(),
                                  make<Adapter::ZelEntry>().ptr());
}

Records End::take() {
  // Must come before consume(), since pending() shows the log's own bytes and parse() copies them.
  Records records = parse(out()->pending());
  out()->consume(out()->pending().size());
  return records;
}

Records End::round() {
  // A failed pass is reported here, but what was written before the failure is still returned.
  EXPECT_EQ(runFlowOuts(), State::open) << reason();
  return take();
}

Records End::drain() {
  Records all;
  for (int i = 0; i < mostRounds; ++i) {
    Records const records = round();
    if (records.empty()) return all;
    append(all, records);
  }
  ADD_FAILURE() << "the output does not end";
  return all;
}

End::State End::receiveAll(Records const& records) { return receive(asBytes(bytesOf(records))); }

void End::feed(Records const& records) { EXPECT_EQ(receiveAll(records), State::open) << reason(); }

std::string End::refusal(Record const& record) {
  // Refusing a record ends the endpoint, so a test can call this once per connection.
  EXPECT_EQ(receiveAll({record}), State::failed);
  return reason().stdString();
}

Link::Link(std::size_t capacity)
    : source(make<End>(capacity)), sink(make<End>(capacity, Side::accepting)) {
  // The handler keeps `this`, which a copied or moved Link would leave pointing at the old object.
  // Each announcement replaces the replica held before.
  sink->replicaHandlerIs([this](Ptr<Entity> const& announced) {
    replica_ = announced;
    return Replica{announced};
  });
}

bool Link::step() {
  Records const there = source->round();
  // The sink is fed before its own round, so its answers travel back within the same step.
  sink->feed(there);
  Records const back = sink->round();
  source->feed(back);
  append(sent, there);
  append(returned, back);
  return !there.empty() || !back.empty();
}

void Link::settle() {
  for (int i = 0; i < mostRounds; ++i) {
    if (!step()) return;
  }
  ADD_FAILURE() << "the two ends do not come to rest";
}

}  // namespace AttrLogTest
