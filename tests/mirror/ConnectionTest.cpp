// What a connection promises to the program that drives it.
#include <fcntl.h>

#include <csignal>

#include "Sockets.h"
#include "tests/support/Recorder.h"

namespace {

using namespace Ip::Helper::DhcpRelay;
using namespace Sockets;
using Support::record;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Trees::difference;
using Zel::Flag;

// The VRF is fixed at "red", so two servers made here differ as keys by address alone.
VrfIpPair server(char const* ip) { return {"red", Plix::IpGenAddr(ip)}; }

// Checks all that an ended connection must show at once: its state, part of its reason, no
// descriptor, no output and nothing held. The reason is matched as a substring, so a caller passes
// just the telling words.
void expectEnded(SocketConnection const& connection, State state, std::string const& reason) {
  EXPECT_EQ(connection.state(), state);
  EXPECT_THAT(connection.reason().stdString(), HasSubstr(reason));
  EXPECT_EQ(connection.descriptor(), -1);
  EXPECT_FALSE(connection.hasOutputWaiting());
  EXPECT_THAT(holdings(connection), ElementsAre(0, 0, 0));
}

// Puts bytes on the socket behind the connection's back. A short send fails too, but ASSERT_EQ
// returns from this helper alone, and the calling test runs on.
void sendRaw(int socket, Bytes bytes) {
  ASSERT_EQ(send(socket, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
}

// The source starts with one interface that has one server, while the replica starts without
// either. Both roots are called "relay".
struct Connection : testing::Test {
  Connection() { source->intfConfigIs("eth0")->serverIpIs(server("10.0.0.1"), true); }

  Zel::Ptr<Config> source = configFactory("relay");
  Zel::Ptr<Config> replica = configFactory("relay");
};

// The source goes one way and the status the other over the same connection, while "unwanted" is
// offered and turned down.
TEST_F(Connection, HandsOverAnnouncedRootsInBothDirectionsAndLetsThemBeDeclined) {
  auto const status = statusFactory("agent");
  auto const unwanted = clientContextFactory("unwanted");
  bindClients(*unwanted, 0, 5000);
  std::map<Zel::String8, EntityPtr> replicas;
  auto const handler = [&](EntityPtr const& announced) {
    // An empty Replica declines the root. Otherwise the announced entity itself becomes the
    // replica, and the map keeps it for the comparisons below.
    return announced->name() == "unwanted" ? Replica{}
                                           : Replica{replicas[announced->name()] = announced};
  };
  Pair pair;
  pair.sender.replicaHandlerIs(handler);
  pair.receiver.replicaHandlerIs(handler);

  pair.sender.publish(unwanted);
  pair.sender.publish(source);
  pair.receiver.publish(status);
  // The refused second publish must leave the first intact, which the comparisons after settling
  // confirm.
  EXPECT_THROW(pair.sender.publish(source), Zel::NameInUseException);
  pair.settle();

  EXPECT_EQ(difference(source, replicas["relay"]), "");
  EXPECT_EQ(difference(status, replicas["agent"]), "");
  // The declined tree has 5000 clients, so counts this small on both ends show that none of it is
  // held.
  EXPECT_THAT(holdings(pair.sender), ElementsAre(3, 0, 0));
  EXPECT_THAT(holdings(pair.receiver), ElementsAre(3, 0, 0));
  // A change to the declined tree must produce no output, since the sender has stopped following
  // it.
  unwanted->crossVrfClientBindingDelAll();
  EXPECT_FALSE(pair.sender.hasOutputWaiting());
}

TEST_F(Connection, SaysOnceThatAReplicaHasCaughtUpAndNotBeforeItsLastChildHas) {
  // At 1048576 characters the string is too long for the single turn of each end below, so the
  // sync can be caught halfway.
  source->intfConfigIs("eth1")->circuitIdIs(std::string(1 << 20, 'c'));
  Pair pair;
  std::vector<std::string> differences;
  // The difference is taken at the moment of the call. A call that came too early would leave a
  // text that is not empty, and a repeated call would leave a second element.
  pair.receiver.caughtUpHandlerIs(
      [&](EntityPtr const& caughtUp) { differences.push_back(difference(source, caughtUp)); });
  receiveInto(pair.receiver, replica);
  pair.sender.publish(source);

  turn(pair.sender);
  turn(pair.receiver);
  // The child exists already but its long string is still on the way, so existence alone must not
  // count as having caught up.
  EXPECT_TRUE(replica->intfConfig("eth1"));
  EXPECT_FALSE(pair.receiver.isCaughtUp(*replica));

  pair.settle();
  // A child added after the sync is ordinary traffic and must not call the handler again.
  source->intfConfigIs("eth2");
  pair.settle();
  EXPECT_THAT(differences, ElementsAre(""));
  EXPECT_TRUE(pair.receiver.isCaughtUp(*replica));

  pair.sender.close();
  pair.settle();
  EXPECT_FALSE(pair.receiver.isCaughtUp(*replica));
}

TEST_F(Connection, ResynchronisesAKeptReplicaInPlace) {
  source->intfConfigIs("eth0")->serverIpIs(server("10.0.0.2"), true);
  source->intfConfigIs("dropped");
  source->serviceAclTypeVrfMapIs("acl");
  // The temporary Pair ends with this statement, so the replica keeps its contents but has no
  // connection.
  Pair().mirror(source, replica);
  // This pointer shows later that the entity was updated and not replaced by an equal one. The
  // watchers attach after the first sync, so they record just what later ones do.
  auto const eth0 = replica->intfConfig("eth0");
  auto const rootWatcher = record(replica);
  auto const eth0Watcher = record(eth0);

  // With nothing changed at the source, a full sync must not notify any observer of the root or of
  // eth0.
  Pair().mirror(source, replica);
  EXPECT_THAT(rootWatcher->calls(), IsEmpty());
  EXPECT_THAT(eth0Watcher->calls(), IsEmpty());

  // One difference of each kind: a child gone, a child new, a single child gone and a key gone
  // from a collection inside a child that stays.
  source->intfConfigDel("dropped");
  source->intfConfigIs("added");
  source->serviceAclTypeVrfMapDel();
  source->intfConfig("eth0")->serverIpDel(server("10.0.0.2"));
  Pair().mirror(source, replica);

  EXPECT_EQ(difference(source, replica), "");
  EXPECT_EQ(replica->intfConfig("eth0"), eth0);
  EXPECT_THAT(rootWatcher->calls(), UnorderedElementsAre("intfConfig dropped", "intfConfig added",
                                                         "serviceAclTypeVrfMap"));
  EXPECT_THAT(eth0Watcher->calls(),
              ElementsAre(Support::keyedCall("serverIp", server("10.0.0.2"))));
}

// The write is made on the replica in both passes, and the flag decides which end fails: the
// sender when the write reaches it, or the receiver as soon as its own copy changes. The other end
// just sees the connection close.
TEST_F(Connection, FailsOnTheSideWhoseReadOnlyFlagAWriteCrosses) {
  for (Flag const flag : {Flag::readOnlyRemote, Flag::readOnlyLocal}) {
    Pair pair;
    Zel::Zel_BitSet const none;
    pair.sender.publish(source, flag == Flag::readOnlyRemote ? flag : none);
    receiveInto(pair.receiver, replica, flag == Flag::readOnlyLocal ? flag : none);
    pair.settle();
    // In the second pass the replica still has srOn from the first, so this also shows that a sync
    // puts the source's value back.
    EXPECT_EQ(difference(source, replica), "");

    replica->intfConfig("eth0")->smartRelayIs(srOn);
    pair.settle();

    EXPECT_EQ(source->intfConfig("eth0")->smartRelay(), srDefault);
    if (flag == Flag::readOnlyRemote) {
      expectEnded(pair.sender, State::failed,
                  "write-update from readonly proxy: /relay/intfConfig");
      expectEnded(pair.receiver, State::closed, "peer closed the connection");
    } else {
      expectEnded(pair.receiver, State::failed, "smartRelay of /relay/intfConfig/eth0 was changed");
      expectEnded(pair.sender, State::closed, "peer closed the connection");
    }
  }
}

TEST_F(Connection, CarriesAnObserversAnswerBackFromAWritableReplica) {
  Pair pair;
  pair.mirror(source, replica);
  auto const watcher = record(replica);
  // This runs inside the notification, while the receiver is still applying the record, so the
  // answer is written in the middle of its work.
  watcher->action = [this] { replica->smartRelayGlobalIs(replica->alwaysOn()); };

  source->alwaysOnIs(true);
  pair.settle();

  EXPECT_TRUE(source->smartRelayGlobal());
}

TEST_F(Connection, ReleasesEveryAdapterAndEntityWhenItCloses) {
  source->intfConfig("eth0")->circuitIdIs(std::string(1 << 20, 'c'));
  source->serviceAclTypeVrfMapIs("acl");
  Pair pair;
  receiveInto(pair.receiver, replica);
  pair.sender.publish(source);
  turn(pair.sender);
  turn(pair.receiver);
  // Without these two checks the transfer might have finished already, and the release below would
  // be tested with no flow open.
  ASSERT_GT(pair.sender.endpoint().flowOutCount(), 0U);
  ASSERT_GT(pair.receiver.endpoint().flowInCount(), 0U);

  pair.sender.close();
  pair.settle();

  expectEnded(pair.sender, State::closed, "closed by this side");
  expectEnded(pair.receiver, State::closed, "peer closed the connection");
  // fcntl gives -1 for a descriptor that is no longer open, so both sockets were closed by their
  // connections.
  for (int const socket : pair.sockets) EXPECT_EQ(fcntl(socket, F_GETFD), -1);
  for (auto const& root : {source, replica}) {
    for (auto const& entity : Trees::entitiesOf(root)) EXPECT_TRUE(entity->notifiees().empty());
  }
  // The list in the loop above held references of its own but is gone by now, so the one left is
  // the fixture's.
  EXPECT_EQ(source->references(), 1U);
  EXPECT_EQ(replica->references(), 1U);
  EXPECT_THROW(pair.sender.publish(source), Zel::InternalException);
}

TEST_F(Connection, IsClosedWithoutASignalWhenThePeerNoLongerReads) {
  // The default action of SIGPIPE ends the process, so a send that raised it would take the whole
  // test program down.
  std::signal(SIGPIPE, SIG_DFL);
  Pair pair;
  pair.mirror(source, replica);
  shutdown(pair.sockets[1], SHUT_RD);

  source->alwaysOnIs(true);
  // Only the sender is driven, so it must learn of the loss from its own socket and not from
  // anything the receiver does.
  settle(pair.sender);

  expectEnded(pair.sender, State::closed, "peer closed the connection");
}

TEST_F(Connection, AppliesAllThatThePeerSentBeforeItWent) {
  Pair pair;
  pair.mirror(source, replica);
  source->intfConfig("eth0")->circuitIdIs(std::string(100'000, 'c'));
  // The receiver has not run yet, so the change now waits in the socket. The assertion makes sure
  // that all of it has left the sender before the stray bytes follow.
  settle(pair.sender);
  ASSERT_FALSE(pair.sender.hasOutputWaiting());
  sendRaw(pair.sockets[0], std::array<std::uint8_t, 3>{});
  pair.sender.close();

  // This gives the receiver output for a peer that has gone. Failing to send it must not keep the
  // receiver from reading what had already arrived.
  pair.receiver.publish(statusFactory("never read"));
  pair.settle();

  EXPECT_EQ(difference(source, replica), "");
  expectEnded(pair.receiver, State::closed, "in the middle of a record");
}

TEST_F(Connection, FailsAloneOnABadRecordAndKeepsWhatCameBefore) {
  using Log = Zel::Ptr<Out> const&;
  using Zel::EntityId;
  namespace AttrId = Zel::AttrId;
  static constexpr Zel::AttributeId alwaysOn = Config::Attr::alwaysOn.id;
  static constexpr Zel::AttributeId intfConfig = Config::Attr::intfConfig.id;
  auto const announce = [](Log log, char const* type, EntityId id) {
    writeRecord(log, {EntityId::connection(), AttrId::orphan}, PayloadSection::typeId,
                Zel::TypeId{type}, PayloadSection::key, Zel::String8("other"),
                PayloadSection::entityId, id);
  };
  // Each case pairs a part of the expected reason with a function that writes one bad record. The
  // id passed in is that of the source's root, so a record can be wrong in one respect and valid
  // in the rest.
  std::pair<char const*, std::function<void(Log, EntityId)>> const cases[] = {
      {"bad trailer byte",
       [](Log log, EntityId id) { writeRecord(log, {.entityId = id, .trailer = 9}); }},
      {"1 bytes wanted, 0 left",
       [](Log log, EntityId id) {
         // The record names a known attribute but carries no value, hence 1 byte wanted and 0
         // left.
         writeRecord(log, {id, alwaysOn});
       }},
      {"no record with attribute id 999",
       [](Log log, EntityId id) {
         writeRecord(log, {id, 999});
       }},
      {"entity id 6 is not valid", [](Log log, EntityId) { writeRecord(log, {EntityId(6), 259}); }},
      {"3 is no transaction type",
       [](Log log,
          EntityId id) { writeRecord(log, {id, AttrId::transactionMarker}, intfConfig, 3, 0); }},
      {"is another entity's",
       [](Log log, EntityId id) { writeRecord(log, {id, intfConfig}, Zel::String8("eth9"), id); }},
      {"unknown type No::Such",
       [&](Log log, EntityId) { announce(log, "No::Such", EntityId(4003)); }},
      {"cannot be the replica",
       [&](Log log, EntityId) { announce(log, "Ip::Helper::DhcpRelay::Config", EntityId(4003)); }},
  };
  // This copy follows the same source over another connection, which must go on working through
  // every failure.
  auto const bystander = configFactory("relay");
  Pair healthy;
  healthy.mirror(source, bystander);

  for (auto const& [reason, write] : cases) {
    Pair pair;
    pair.mirror(source, replica);
    Log log = pair.sender.endpoint().out();
    // A good change, the bad record and another good change enter the log in this order. Toggling
    // makes each a real change in every case, so the first must arrive and the last must not.
    source->circuitIdOptOnIs(!source->circuitIdOptOn());
    write(log, source->zelNboAttrLogSa(log)->entityId());
    source->smartRelayGlobalIs(!source->smartRelayGlobal());
    pair.settle();
    healthy.settle();

    expectEnded(pair.receiver, State::failed, reason);
    EXPECT_EQ(replica->circuitIdOptOn(), source->circuitIdOptOn());
    EXPECT_NE(replica->smartRelayGlobal(), source->smartRelayGlobal());
    EXPECT_EQ(difference(source, bystander), "");
  }
}

TEST_F(Connection, TakesLongRecordsAndStringsUpToItsLimits) {
  std::string const megabyte(1 << 20, 'x');
  // This string is part of a key and has exactly 1048576 bytes, so a record that holds all of it
  // exceeds a limit of 1 << 20 once anything is added.
  source->intfConfig("eth0")->serverHostnameIs({"red", megabyte}, true);
  source->intfConfig("eth0")->circuitIdIs(megabyte + megabyte);

  Pair shortRecords({}, {.limits = {.maxRecordBytes = 1 << 20}});
  shortRecords.mirror(source, replica);
  expectEnded(shortRecords.receiver, State::failed, "bytes is over the limit of 1048576");

  // The hostname's 1048576 bytes just meet this limit and pass. The circuit id is twice as long,
  // and the reason gives its full length of 2097152.
  Pair shortStrings({}, {.limits = {.maxStringBytes = 1 << 20}});
  shortStrings.mirror(source, replica);
  expectEnded(shortStrings.receiver, State::failed,
              "a string of 2097152 bytes is over the limit of 1048576");

  // The default limits admit both strings, and the sync completes whatever the two failed ones
  // left in the replica.
  Pair().mirror(source, replica);
  EXPECT_EQ(difference(source, replica), "");
}

TEST_F(Connection, FailsIfBothEndsTakeTheSameSide) {
  auto const sockets = socketPair();
  SocketConnection sender(sockets[0], Side::accepting);
  SocketConnection receiver(sockets[1], Side::accepting);
  sender.publish(source);
  settle(sender, receiver);

  expectEnded(receiver, State::failed, "same side");
}

TEST_F(Connection, FailsIfAHandlerThrowsOrTheDescriptorIsNoSocket) {
  Pair pair;
  // The exception must not escape to the caller that drives the connection. Its text becomes the
  // reason instead.
  pair.receiver.caughtUpHandlerIs([](EntityPtr const&) { throw std::runtime_error("not now"); });
  pair.mirror(source, replica);
  expectEnded(pair.receiver, State::failed, "not now");

  // A descriptor that is open but no socket passes the constructor and fails at the first recv,
  // whereas -1 is refused at once.
  SocketConnection noSocket(open("/dev/null", O_RDWR), Side::accepting);
  settle(noSocket);
  expectEnded(noSocket, State::failed, "recv: ");
  EXPECT_THROW(SocketConnection(-1, Side::accepting), Zel::RangeException);
}

TEST_F(Connection, RefusesToBeDrivenFromAnObserver) {
  Pair pair;
  pair.mirror(source, replica);
  // One watcher runs when the program changes the source, the other while the receiver applies a
  // record. Each tries both ends, so an end must refuse even when it is not the one at work.
  auto const watchers = {record(source), record(replica)};
  for (auto const& watcher : watchers) {
    watcher->action = [&] {
      EXPECT_THROW(pair.sender.process(), Zel::InternalException);
      EXPECT_THROW(pair.receiver.process(), Zel::InternalException);
    };
  }

  source->alwaysOnIs(true);
  source->smartRelayGlobalIs(true);
  pair.settle();

  for (auto const& watcher : watchers) {
    // The refused calls must not disturb delivery: each watcher sees each change once and in
    // order.
    EXPECT_THAT(watcher->calls(), ElementsAre("alwaysOn", "smartRelayGlobal"));
  }
  EXPECT_EQ(difference(source, replica), "");
}

// The resynchronisation adds, replaces and sweeps, so the close comes in the middle of each.
TEST_F(Connection, CanBeClosedByAnObserverAtAnyPoint) {
  source->serviceAclTypeVrfMapIs("new");
  source->intfConfigIs("added");
  for (int closingCall = 1; closingCall <= 7; ++closingCall) {
    auto const kept = configFactory("relay");
    auto const eth0 = kept->intfConfigIs("eth0");
    kept->serviceAclTypeVrfMapIs("old");
    for (char const* name : {"stale1", "stale2"}) kept->intfConfigIs(name);
    for (char const* ip : {"10.0.0.8", "10.0.0.9"}) eth0->serverIpIs(server(ip), true);
    Pair pair;
    int calls = 0;
    auto const rootWatcher = record(kept);
    auto const eth0Watcher = record(Zel::Ptr<IntfConfig>(eth0));
    rootWatcher->action = eth0Watcher->action = [&] {
      if (++calls == closingCall) pair.receiver.close();
    };

    pair.mirror(source, kept);
    // Equality shows both that the chosen call was reached and that no change was applied after
    // the close.
    EXPECT_EQ(calls, closingCall);
    expectEnded(pair.receiver, State::closed, "closed by this side");

    // A new connection must finish the half-done sync. The watchers are still attached, but calls
    // has passed closingCall, so they only count.
    Pair().mirror(source, kept);
    EXPECT_EQ(difference(source, kept), "");
    EXPECT_EQ(kept->intfConfig("eth0"), eth0);
  }
}

}  // namespace
