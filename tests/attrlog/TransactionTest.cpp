// Marking and sweeping on the receiving side, by markers and by the sync mode.
#include "Zel/core/Dir.h"
#include "tests/attrlog/Harness.h"

namespace AttrLogTest {
namespace {

// Two servers, an interface and two members that the peer has announced.
class Resync : public testing::Test {
 protected:
  // All of it is fed as input, so the interface members have adapters with the peer's ids 1 and 2.
  // The tests start from sizes of "2 1 2".
  Resync() {
    a.end->feed({first, record(a.id, 258, address(2), true), record(a.id, 259, String8("up"), true),
                 eth0, announcement(a.id, 260, "eth1", peerId(2))});
  }

  Record begin(AttributeId aid) const { return marker(a.id, aid, Marker::begin); }
  Record end(AttributeId aid) const { return marker(a.id, aid, Marker::end); }
  /// Of serverIp, serverIntf and intfConfig.
  std::string sizes() const {
    return format("%u %u %u", config.serverIp().size(), config.serverIntf().size(),
                  config.intfConfig().size())
        .stdString();
  }

  // The order of the members matters: the reference and both records are initialised from the
  // adapter that stands before them.
  Attached<Legacy::Config> const a;
  Legacy::Config& config = *a.entity;
  Record const first = record(a.id, 258, address(1), true);
  Record const eth0 = announcement(a.id, 260, "eth0", peerId(1));
};

// A begin marker marks the members, each arrival clears one mark and the end marker removes what
// is still marked. The interface of 259 stays as no markers named it. The removed child loses its
// adapter too, and the removals are not echoed to the peer that caused them.
TEST_F(Resync, TheEndMarkerRemovesWhatDidNotArriveAgain) {
  auto const observer = Support::record(a.entity);
  a.end->feed({begin(258), first, end(258), begin(260), eth0, end(260)});
  EXPECT_EQ(observer->calls(), (Calls{"serverIp 10.0.0.2", "intfConfig eth1"}));
  EXPECT_EQ(sizes(), "1 1 1");
  EXPECT_FALSE(a.end->reactor(peerId(2)));
  EXPECT_EQ(a.end->flowInCount(), 0U);
  EXPECT_THAT(a.end->drain(), IsEmpty());
}

TEST_F(Resync, AnAbortRemovesNothingAndKeepsTheMarks) {
  a.end->feed({begin(258), first, marker(a.id, 258, Marker::abort)});
  EXPECT_EQ(sizes(), "2 1 2");
  EXPECT_EQ(a.end->flowInCount(), 0U);
  a.end->feed({end(258)});
  EXPECT_EQ(sizes(), "1 1 2");
}

// Neither a complete pair for 259 nor an abort for 260 may close the state of 258.
TEST_F(Resync, OnlyItsOwnMarkerEndsAnInputState) {
  a.end->feed({begin(258), begin(259), end(259), marker(a.id, 260, Marker::abort)});
  ASSERT_TRUE(a.end->flowIn(a.id));
  EXPECT_EQ(a.end->flowIn(a.id)->aid(), 258);
}

// The observer deletes the new server while its arrival is still being handled, so clearing its
// mark afterwards could hit another member. Over 37 hosts both original servers must keep their
// marks and be swept at the end.
TEST_F(Resync, AMemberThatAnObserverRemovesAtOnceDoesNotSaveItsNeighbour) {
  auto const observer = Support::record(a.entity);
  a.end->feed({begin(258)});
  for (int host = 3; host < 40; ++host) {
    observer->action = [this, host] { config.serverIpDel(address(host)); };
    a.end->feed({record(a.id, 258, address(host), true)});
  }
  a.end->feed({end(258)});
  EXPECT_EQ(sizes(), "0 1 2");
}

// The peer cannot have named what it has not been told of yet, so absence from its walk is no
// reason to delete. Closing the log keeps one announcement waiting. The member made by
// newIntfConfig() is not announced at all and is swept with eth0 and eth1.
TEST_F(Resync, MembersAddedHereMeanwhileStayAlsoWhileTheyWaitToBeAnnounced) {
  a.end->feed({begin(258), begin(260)});
  config.serverIpIs(address(3), true);
  config.intfConfigIs("announced");
  a.end->out()->isOpenIs(false);
  config.intfConfigIs("waiting");
  config.newIntfConfig("unheard of");
  a.end->feed({end(258), end(260)});
  EXPECT_EQ(sizes(), "1 1 2");
  EXPECT_TRUE(config.intfConfig("announced") && config.intfConfig("waiting"));
}

// The peer no longer has these two, so putting them back is a fresh change that it must be told
// about. The sweep must not take them for leftovers, although they bear the same keys.
TEST_F(Resync, WhatAnObserverPutsBackDuringASweepStaysAndIsSent) {
  auto const observer = Support::record(a.entity);
  observer->action = [&] {
    config.serverIpIs(address(1), true);
    config.intfConfigIs("eth0");
  };
  a.end->feed({begin(258), end(258), begin(260), end(260)});
  EXPECT_EQ(sizes(), "1 1 1");
  EXPECT_EQ(outline(only(a.id, a.end->drain())), "258 260");
}

// Being muted, the adapter cannot announce the member that is put back. The sweep must
// nevertheless not remove it again, or observer and sweep would go on in turns; the limit of 100
// only keeps such a loop finite.
TEST_F(Resync, ASweepEndsEvenIfWhatAnObserverPutsBackCannotBeAnnounced) {
  auto const observer = Support::record(a.entity);
  int putBack = 0;
  observer->action = [&] {
    if (!config.intfConfig("eth0") && ++putBack < 100) config.intfConfigIs("eth0");
  };
  a.adapter->flagIs(Flag::outputMuted, true);
  a.end->feed({begin(260), end(260)});
  EXPECT_EQ(putBack, 1);
  EXPECT_EQ(sizes(), "2 1 1");
}

// Three interfaces exist, of which eth0 has arrived again. The first removal closes the
// connection, so one of eth1 and eth2 goes and the other must stay.
TEST_F(Resync, ASweepStopsWhenAnObserverClosesTheConnection) {
  config.intfConfigIs("eth2");
  auto const observer = Support::record(a.entity);
  a.end->feed({begin(260), eth0});
  observer->action = [&] { a.end->close(); };
  a.adapter->handleAttrTransaction(260, Marker::end, 0);
  EXPECT_EQ(sizes(), "2 1 2");
  EXPECT_TRUE(config.intfConfig("eth0"));
}

// The exception leaves after the first server is gone, and the second remains. The active flag has
// to be cleared on this path as well, as later changes would otherwise be taken for input.
TEST_F(Resync, AFailureInASweepLeavesTheAdapterInactive) {
  auto const observer = Support::record(a.entity);
  observer->action = [] { throw std::logic_error("observer"); };
  observer->rethrows = true;
  a.end->feed({begin(258)});
  EXPECT_THROW(a.adapter->handleAttrTransaction(258, Marker::end, 0), std::logic_error);
  EXPECT_FALSE(a.adapter->flag(Flag::isActive));
  EXPECT_EQ(sizes(), "1 1 2");
}

// An end marker can delete members, so a marker counts as a write and is refused before anything
// is marked.
TEST_F(Resync, APeerThatMayNotWriteMayNotSendMarkers) {
  a.adapter->flagIs(Flag::readOnlyRemote, true);
  EXPECT_EQ(a.end->refusal(begin(258)), "write-update from readonly proxy: /e peerName: far end");
}

// The refusal comes while 258 has an open state with marks, and it must not sweep them.
TEST_F(Resync, AMarkerOfNoKnownTypeIsRefused) {
  a.end->feed({begin(258)});
  EXPECT_THAT(a.end->refusal(marker(a.id, 258, Marker{3})), HasSubstr("3 is no transaction type"));
  EXPECT_EQ(sizes(), "2 1 2");
}

// The end marker passes over the child although nothing named it again. Its mark stays until the
// next announcement of the same child clears it.
TEST(Transaction, ASingleChildIsMarkedButNeverSwept) {
  Attached<Config> const a;
  a.end->feed({announcement(a.id, 262, "acl", peerId(1)), marker(a.id, 262, Marker::begin),
               marker(a.id, 262, Marker::end)});
  ASSERT_TRUE(a.entity->serviceAclTypeVrfMap());
  EXPECT_TRUE(a.end->reactor(peerId(1))->flag(Flag::resyncMark));
  a.end->feed({announcement(a.id, 262, "acl", peerId(1))});
  EXPECT_FALSE(a.end->reactor(peerId(1))->flag(Flag::resyncMark));
}

using SyncModes = Resync;

// The mode does the work of markers for all three attributes at once, without an input state of
// its own. Only the first server and eth0 arrive again, so "2 1 2" becomes "1 0 1". Leaving the
// syncing mode sweeps even when the new mode is none.
TEST_F(SyncModes, SyncingMarksEveryAttributeAndAnyOtherModeSweeps) {
  a.end->feed({syncModeRecord(a.id, SyncMode::syncing)});
  EXPECT_EQ(a.adapter->syncMode(), SyncMode::syncing);
  EXPECT_EQ(a.adapter->msgChannel()->mode(), MsgChannel::Mode::syncMode);
  EXPECT_EQ(a.end->flowInCount(), 0U);

  a.end->feed({first, eth0, syncModeRecord(a.id, SyncMode::none)});
  EXPECT_EQ(sizes(), "1 0 1");
  EXPECT_FALSE(a.adapter->flag(Flag::syncModeChanging | Flag::isActive));
  EXPECT_THAT(a.end->drain(), IsEmpty());
}

// Both calls set the mode outside the feeding of a record, so nothing is marked. The synced record
// that follows is genuine but finds nothing to sweep.
TEST_F(SyncModes, OnlyAnAdapterThatIsApplyingARecordMarksAndSweeps) {
  a.adapter->syncModeIs(SyncMode::syncing);
  a.adapter->handleAttrDeserialization(AttrId::syncMode, {}, 4,
                                       inputOf(syncModeRecord(a.id, SyncMode::syncing)));
  a.end->feed({syncModeRecord(a.id, SyncMode::synced)});
  EXPECT_EQ(sizes(), "2 1 2");
}

// Here a record is being applied, but on the outer entity's adapter. The mode is stored all the
// same, while the marks depend on this adapter being the active one.
TEST_F(SyncModes, AModeAppliedInsideAnotherRecordMarksNothing) {
  auto const outer = make<Config>("outer");
  EntityId const outerId = a.end->attach(outer)->entityId();
  auto const observer = Support::record(outer);
  observer->action = [&] {
    a.adapter->handleAttrDeserialization(AttrId::syncMode, {}, 4, nullptr);
  };
  a.end->feed({record(outerId, 260, true, 2U)});
  EXPECT_EQ(a.adapter->syncMode(), SyncMode::syncing);
  a.end->feed({syncModeRecord(a.id, SyncMode::synced)});
  EXPECT_EQ(sizes(), "2 1 2");
}

// The sibling serves the same entity on a second log and follows the mode; the stranger serves
// another entity and stays at none. The sweep is an ordinary change to the sibling, which sends a
// removal for each of the three attributes.
TEST_F(SyncModes, TheModeReachesTheEntitysAdaptersOfTheSameIdOnOtherLogs) {
  Attached<Legacy::Config> const sibling({}, Out::defaultCapacity, a.entity);
  Attached<Legacy::Config> const stranger;
  a.end->feed({syncModeRecord(a.id, SyncMode::syncing)});
  EXPECT_EQ(sibling.adapter->syncMode(), SyncMode::syncing);
  EXPECT_EQ(stranger.adapter->syncMode(), SyncMode::none);

  a.end->feed({first, eth0, syncModeRecord(a.id, SyncMode::synced)});
  EXPECT_EQ(outline(sibling.end->drain()), "-258 -259 -260");
}

// The observer's exception becomes the text of the refusal. Both flags must be down afterwards, or
// the next record would meet an adapter that seems to be busy.
TEST_F(SyncModes, TheModeIsNoLongerChangingAfterASweepHasRaised) {
  auto const observer = Support::record(a.entity);
  observer->action = [] { throw std::logic_error("observer"); };
  observer->rethrows = true;
  a.end->feed({syncModeRecord(a.id, SyncMode::syncing)});
  EXPECT_EQ(a.end->refusal(syncModeRecord(a.id, SyncMode::synced)), "observer");
  EXPECT_FALSE(a.adapter->flag(Flag::syncModeChanging | Flag::isActive));
}

TEST_F(SyncModes, ANumberThatIsNoModeIsRefused) {
  EXPECT_THAT(a.end->refusal(syncModeRecord(a.id, SyncMode{3})), HasSubstr("3 is no sync mode"));
}

// A plain attachment removes nothing. With the active flag the two sets keep their members and
// only the collection is emptied.
TEST_F(SyncModes, AnAdapterMadeActiveSweepsAtOnce) {
  make<End>()->attach(a.entity);
  EXPECT_EQ(sizes(), "2 1 2");
  make<End>()->attach(a.entity, Flag::isActive);  // no member has an adapter on that log
  EXPECT_EQ(sizes(), "2 1 0");
}

// Going from syncing to none ends the sweep but does not count as having synced, so the entry
// stays listed until the synced mode arrives.
TEST_F(SyncModes, ADirectoryLearnsThatItsEntityHasSynced) {
  auto const directory = make<Dir>("mounts");
  auto const entry = directory->entryIs(Ptr<Entity>(a.entity));
  a.end->feed({syncModeRecord(a.id, SyncMode::syncing), syncModeRecord(a.id, SyncMode::none)});
  EXPECT_EQ(entry->state(), Dir::Entry::State::listed);
  a.end->feed({syncModeRecord(a.id, SyncMode::synced)});
  EXPECT_EQ(entry->state(), Dir::Entry::State::synced);
}

}  // namespace
}  // namespace AttrLogTest
