// Real endpoints whose records a test can read and write, without a transport between them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "DhcpRelay/attrlog/ClientContextSa.h"
#include "DhcpRelay/attrlog/ConfigSa.h"
#include "DhcpRelay/attrlog/CounterConfigSa.h"
#include "DhcpRelay/attrlog/StatusSa.h"
#include "OldDhcpFwd/attrlog/ConfigSa.h"
#include "Zel/attrlog/Endpoint.h"
#include "tests/support/Recorder.h"

namespace AttrLogTest {

using namespace Ip::Helper::DhcpRelay;
using namespace Zel;
using namespace Zel::NboAttrLog;
namespace Legacy = Ip::Dhcp::Relay;

using Support::Calls;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

using Adapter = Entity::ZelNboAttrLogSa;
using Marker = Adapter::AttrTransactionType;
using SyncMode = Adapter::SyncMode;
template <class X>
using AdapterOf = typename X::ZelNboAttrLogSa;

/// The ids that the connecting and the accepting side issue, from the first on.
constexpr EntityId ownId(std::uint64_t serial) { return EntityId(serial * 4 + 1); }
constexpr EntityId peerId(std::uint64_t serial) { return EntityId(serial * 4 + 3); }

inline Plix::IpAddr address(int host) { return Plix::IpAddr("10.0.0." + std::to_string(host)); }
inline VrfIpPair server(int host) { return {L3::VrfName("red"), Plix::IpGenAddr(address(host))}; }

// Records

struct Record {
  MsgHeader header;
  std::string payload;

  bool operator==(Record const&) const = default;
};
using Records = std::vector<Record>;

void PrintTo(Record const& record, std::ostream* stream);

/// Pairs of hexadecimal digits, and texts between single quotes: "00000004 'eth0' 01".
std::string bytes(std::string_view notation);
std::string bytesOf(Records const& records);
Records parse(Bytes stream);

template <class... Values>
std::string payloadOf(Values const&... values) {
  auto const out = make<Out>();
  writeRecord(out, {}, values...);
  return parse(out->pending()).front().payload;
}
template <class... Values>
Record record(EntityId entity, AttributeId aid, Values const&... values) {
  return {{entity, aid}, payloadOf(values...)};
}
Record announcement(EntityId parent, AttributeId aid, String8 const& name, EntityId child);
Record marker(EntityId entity, AttributeId aid, Marker type);
Record syncModeRecord(EntityId entity, SyncMode mode);
/// `toEnd` counts from the piece's first byte to the string's last.
Record piece(EntityId entity, AttributeId aid, std::uint32_t toEnd, std::string const& text);

/// The input log, standing at the start of the record's payload.
Ptr<In> inputOf(Record const& record, Ptr<In> in = make<In>());
/// The records of one entity.
Records only(EntityId entity, Records records);
/// What the records are about, as in "begin(258) 258 -258 end(258) 259".
std::string outline(Records const& records);

// Endpoints

class End final : public Endpoint {
 public:
  explicit End(std::size_t capacity = Out::defaultCapacity, Side side = Side::connecting)
      : Endpoint(side, {.peerName = "far end", .capacity = capacity}) {}

  /// Runs before an id is issued, and may throw in its place.
  std::function<void()> beforeNewId = [] {};
  EntityId newEntityId() override;

  /// Gives the entity an adapter, as if the peer knew all about it: nothing is written or pending.
  template <class X>
  Ptr<AdapterOf<X>> attach(Ptr<X> const& entity, Zel_BitSet flags = {}) {
    return static_cast<AdapterOf<X>*>(attachEntity(*entity, flags).ptr());
  }

  /// Takes what has been written.
  Records take();
  /// Runs passes until the log is full, once, and takes what has been written.
  Records round();
  /// Rounds, until one gives nothing.
  Records drain();

  /// Receives records that have to be accepted.
  void feed(Records const& records);
  /// Receives a record that has to fail the endpoint, and answers why it did.
  std::string refusal(Record const& record);

 private:
  Ptr<Adapter> attachEntity(Entity& entity, Zel_BitSet flags);
  State receiveAll(Records const& records);
};

/// An entity with an adapter, known by ownId(1), on an endpoint of its own.
template <class X>
struct Attached {
  explicit Attached(Zel_BitSet flags = {}, std::size_t capacity = Out::defaultCapacity,
                    Ptr<X> existing = make<X>("e"))
      : entity(std::move(existing)),
        end(make<End>(capacity)),
        adapter(end->attach(entity, flags)) {}

  static constexpr EntityId id = ownId(1);
  Ptr<X> const entity;
  Ptr<End> const end;
  Ptr<AdapterOf<X>> const adapter;
};

/// Both ends of a connection. The sink takes a replica of whatever the source publishes.
class Link {
 public:
  explicit Link(std::size_t capacity = Out::defaultCapacity);
  Link(Link const&) = delete;
  Link& operator=(Link const&) = delete;

  /// Publishes the entity, and returns its replica once nothing is left to send.
  template <class X>
  Ptr<X> mirror(Ptr<X> const& entity, Zel_BitSet flags = {}) {
    source->publish(entity, flags);
    settle();
    return replica<X>();
  }
  template <class X>
  Ptr<X> replica() const {
    return dynamicCast<X>(replica_);
  }

  /// One round in each direction. False if nothing moved.
  bool step();
  void settle();

  Ptr<End> const source;
  Ptr<End> const sink;
  Records sent;      ///< All that went from the source to the sink.
  Records returned;  ///< All that came back.

 private:
  Ptr<Entity> replica_;
};

}  // namespace AttrLogTest
