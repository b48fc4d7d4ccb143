// Sending a whole set or collection between markers.
#include "tests/attrlog/Harness.h"

namespace AttrLogTest {
namespace {

using Hosts = std::vector<Plix::IpAddr>;

// The set's own iteration order need not be that of the addresses. The expected records are built
// from this list, so it must be taken after the last insertion.
Hosts inWalkOrder(Legacy::Config const& config) {
  Hosts hosts;
  for (auto const& member : config.serverIp()) hosts.push_back(member.key());
  return hosts;
}

// Five servers, all of them and nothing else to be sent again.
class SetWalk : public testing::Test {
 protected:
  SetWalk() {
    for (int host = 1; host <= 5; ++host) a.entity->newServerIp(address(host), true);
    hosts = inWalkOrder(*a.entity);
    // The tests call the walk directly, without a pass that would set the position. The bookmark
    // is stored under the attribute the flow-out stands at, so 258 is set by hand.
    a.end->createFlowOut(a.adapter, {}, false, FlowOut::nothing)->attrIdIs(258);
    a.adapter->flowOut()->zelDirtyBitSet0().zelServerIpHasSyncedIs(false);
  }

  Record member(std::size_t i) const { return record(a.id, 258, hosts[i], true); }
  Record removal(std::size_t i) const { return record(a.id, -258, hosts[i]); }
  // True means that the attribute has nothing left to send.
  bool walk() const { return a.adapter->zelHandleServerIpSerializeColl(); }

  // Full after a marker and two members, or after three members.
  Attached<Legacy::Config> const a{Flag::deferOutput, 66};
  Record const begin = marker(a.id, 258, Marker::begin);
  Record const end = marker(a.id, 258, Marker::end);
  Hosts hosts;
};

// The first call fills the 66 bytes with the begin marker and two members. The second writes the
// other three and still adds the end marker, since a finished walk does not wait for room to say
// so. Walking does not count as touching the entity.
TEST_F(SetWalk, ItStopsBetweenMembersAndResumesWithoutASecondBeginMarker) {
  std::uint32_t const touches = a.entity->touchCount();
  EXPECT_FALSE(walk());
  EXPECT_EQ(a.end->take(), (Records{begin, member(0), member(1)}));
  EXPECT_TRUE(walk());
  EXPECT_EQ(a.end->take(), (Records{member(2), member(3), member(4), end}));
  EXPECT_FALSE(a.adapter->flowOut()->hasDirtyAttributes());
  EXPECT_EQ(a.entity->touchCount(), touches);
}

// The flag changed ahead of the walk is sent with its new value and not a second time afterwards.
// The removal behind it cannot be part of the walk any more, so it stays as a key and follows the
// end marker.
TEST_F(SetWalk, KeysThatChangeMeanwhileAreSentOnceAsTheyAreThen) {
  walk();
  a.entity->serverIpDel(hosts[0]);        // behind the walk
  a.entity->serverIpIs(hosts[3], false);  // ahead of it
  a.end->take();
  std::uint32_t const touches = a.entity->touchCount();
  EXPECT_FALSE(walk());  // the members are through, but a key is left
  EXPECT_EQ(a.end->take(),
            (Records{member(2), record(a.id, 258, hosts[3], false), member(4), end}));
  EXPECT_EQ(a.end->drain(), Records{removal(0)});
  EXPECT_EQ(a.entity->touchCount(), touches + 1);
}

// The first round leaves the bookmark at the third member. Deleting that one must neither restart
// the walk nor end it: the fourth and fifth still go out, and the removal comes last.
TEST_F(SetWalk, ItResumesAfterABookmarkedMemberThatIsGone) {
  a.end->round();
  a.entity->serverIpDel(hosts[2]);
  EXPECT_EQ(a.end->drain(), (Records{member(3), member(4), end, removal(2)}));
}

// With no member left to resume at, the end marker is still owed, because the peer has seen the
// begin.
TEST_F(SetWalk, ItEndsIfAllThatWasLeftIsGone) {
  a.end->round();
  for (std::size_t const i : {2U, 3U, 4U}) a.entity->serverIpDel(hosts[i]);
  EXPECT_EQ(outline(a.end->drain()), "end(258) -258 -258 -258");
}

// The stored position is one of 258, so the walk of 259 must start at its own beginning. It must
// also leave that position alone, as 258 then goes on with its third member and no second begin
// marker.
TEST_F(SetWalk, AnotherAttributesBookmarkIsNotTakenForItsOwn) {
  a.end->round();
  a.entity->newServerIntf("eth0", true);
  a.adapter->flowOut()->zelDirtyBitSet0().zelServerIntfHasSyncedIs(false);
  a.adapter->flowOut()->attrIdIs(259);
  EXPECT_TRUE(a.adapter->zelHandleServerIntfSerializeColl());
  EXPECT_EQ(outline(a.end->take()), "begin(259) 259 end(259)");
  EXPECT_EQ(a.end->drain(), (Records{member(2), member(3), member(4), end}));
}

// No begin marker is sent, so the peer marks nothing on account of this flow-out.
TEST_F(SetWalk, TheBitThatSkipsWalksLeavesOnlyTheEndMarker) {
  a.adapter->flowOut()->zelDataBitsIs(0x04);
  EXPECT_EQ(a.end->drain(), Records{end});
}

// One member fills the log of one byte and the other two stay behind as single keys. The walk
// counts as done nevertheless, since those keys are now what remembers the work. Without markers
// the peer sweeps nothing.
TEST(Walk, WithoutAFlowOutItSendsNoMarkersAndLeavesWhatDoesNotFitPending) {
  Attached<Legacy::Config> const a({}, 1);
  for (int host : {1, 2, 3}) a.entity->newServerIp(address(host), true);
  EXPECT_TRUE(a.adapter->zelHandleServerIpSerializeColl());
  EXPECT_EQ(outline(a.end->take()), "258");
  EXPECT_EQ(outline(a.end->drain()), "258 258");
}

// The replica already holds all members, so a repeated walk must change nothing. If one were left
// out between the markers, the end marker would remove it and the observer would record a call,
// even if the member came back later. The small capacities force stops at different points of the
// walk.
TEST(Walk, NoMemberIsLostBetweenTheMarkersWhateverTheRoom) {
  for (Zel_BitSet const flags : {Zel_BitSet(), Zel_BitSet(Flag::deferOutput)}) {
    for (std::size_t const capacity : {1U, 37U, 100U, 100'000U}) {
      SCOPED_TRACE(format("capacity %zu, flags %#x", capacity, flags.value()));
      auto const config = make<Legacy::Config>("e");
      for (int i = 0; i < 9; ++i) {
        config->serverIpIs(address(i), true);
        config->intfConfigIs(format("eth%d", i));
      }
      Link link(capacity);
      auto const replica = link.mirror(config, flags);
      auto const observer = Support::record(replica);

      // Once from passes, and once begun outside them.
      config->zelNboAttrLogSa(link.source->out())->doThis();
      link.settle();
      config->zelNboAttrLogSa(link.source->out())->zelInstantiateSerialize();
      link.settle();
      EXPECT_THAT(observer->calls(), IsEmpty());
      EXPECT_EQ(replica->serverIp().size(), 9U);
      EXPECT_EQ(replica->intfConfig().size(), 9U);
      EXPECT_EQ(link.sink->flowInCount(), 0U);
    }
  }
}

// The member is added after publishing and before the first walk. Were the walk to leave it out as
// already announced, the end marker could sweep it from the replica.
TEST(Walk, AMemberAnnouncedJustBeforeItIsNamedAgainEvenWithSkipAnnouncement) {
  Link link;
  auto const config = make<Config>("e");
  link.source->publish(config, Flag::skipAnnouncement);
  config->intfConfigIs("eth0");
  link.settle();
  EXPECT_TRUE(link.replica<Config>()->intfConfig("eth0"));
}

// The first output has a begin marker and no end, because the pass walks the collection again from
// the start and closes it then. The absent child, -262, is settled at once and does not recur. An
// entity without children writes nothing yet, but its flow-out is open.
TEST(Walk, InstantiationStartsOnChildrenAndLeavesTheRestToAPass) {
  Attached<Config> const config;
  config.entity->newIntfConfig("eth0");
  config.adapter->zelInstantiateSerialize();
  EXPECT_EQ(outline(config.end->take()), "begin(258) 258 -262");
  EXPECT_EQ(outline(only(config.id, config.end->drain())), "begin(258) 258 end(258) 259 260 261");

  Attached<IntfConfig> const intf;
  intf.entity->newServerIp(server(1), true);
  intf.adapter->zelInstantiateSerialize();
  EXPECT_THAT(intf.end->take(), IsEmpty());
  EXPECT_TRUE(intf.adapter->flowOut());
}

}  // namespace
}  // namespace AttrLogTest
