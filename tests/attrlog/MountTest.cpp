// Whole trees: announcing a root, moving it to another log and taking it off one.
#include "Zel/registry/ZelAttr.h"
#include "Zel/registry/ZelType.h"
#include "tests/attrlog/Harness.h"

namespace AttrLogTest {
namespace {

// Four entities with the root, which is the number of reactors that the tests below expect for a
// mirrored tree.
Ptr<Config> smallTree() {
  auto config = make<Config>("e");
  config->intfConfigIs("eth0");
  config->intfConfigIs("eth1")->serverIpIs(server(1), true);
  config->serviceAclTypeVrfMapIs("acl");
  return config;
}

TEST(Root, ItIsAnnouncedByTypeAndKeyAndMadeFromThem) {
  struct Case {
    Ptr<Entity> entity;
    char const* type;
    char const* key = "00000001 'e'";
  };
  Plix::IntfId const intf("e");
  Case const cases[] = {
      {make<IntfCounterConfig>(intf), "00000028 'Ip::Helper::DhcpRelay::IntfCounterConfig'"},
      {make<CounterConfig>("e"), "00000024 'Ip::Helper::DhcpRelay::CounterConfig'"},
      {make<IntfConfig>("e"), "00000021 'Ip::Helper::DhcpRelay::IntfConfig'"},
      {make<Config>("e"), "0000001d 'Ip::Helper::DhcpRelay::Config'"},
      {make<IntfStatus>(intf), "00000021 'Ip::Helper::DhcpRelay::IntfStatus'"},
      {make<Status>("e"), "0000001d 'Ip::Helper::DhcpRelay::Status'"},
      {make<CrossVrfClientBinding>(Plix::EthAddr("02:00:00:00:00:01")),
       "0000002c 'Ip::Helper::DhcpRelay::CrossVrfClientBinding'", "020000000001"},
      {make<ClientContext>("e"), "00000024 'Ip::Helper::DhcpRelay::ClientContext'"},
      {make<Legacy::IntfConfig>("e"), "0000001b 'Ip::Dhcp::Relay::IntfConfig'"},
      {make<Legacy::Config>("e"), "00000017 'Ip::Dhcp::Relay::Config'"}};
  for (Case const& c : cases) {
    SCOPED_TRACE(c.type);
    Link link;
    auto const replica = link.mirror(c.entity);
    // The type is written as text behind its length, for instance 0x28 for the 40 characters of
    // the first one. Keys differ in form: a name has a length too, an Ethernet address is six bare
    // bytes. The closing 5 is ownId(1), the id given to the root.
    std::string const payload =
        bytes(format("01 %s 03 %s 04 0000000000000005", c.type, c.key).view());
    EXPECT_EQ(link.sent.front(), (Record{{EntityId(1), 136}, payload}));
    EXPECT_EQ(replica->fwkType(), c.entity->fwkType());
    EXPECT_EQ(replica->keyString(), c.entity->keyString());
    EXPECT_TRUE(link.sink->isCaughtUp(*replica));
    EXPECT_THAT(link.returned, IsEmpty());
  }
}

TEST(Root, ItsAnnouncementIgnoresFlagsAndRoomAndSchedulesItsState) {
  Attached<IntfStatus> const a({}, 1, make<IntfStatus>(Plix::IntfId("eth0")));
  // Each of these flags would stop or refuse an ordinary write, and the log is both tiny and
  // closed. The announcement has to get out regardless.
  Zel_BitSet const flags = Flag::isActive | Flag::syncModeChanging | Flag::readOnlyLocal;
  a.adapter->zel_bitSetIs(flags);
  a.end->out()->isOpenIs(false);
  std::uint32_t const touches = a.entity->touchCount();
  a.adapter->doSerializeOrphan();
  EXPECT_EQ(outline(a.end->take()), "root");
  // Unlike a suppressed notification, the announcement does not use up `isActive`.
  EXPECT_EQ(a.adapter->zel_bitSet(), flags);
  EXPECT_EQ(a.entity->touchCount(), touches + 1);
  // 0x1e sets bits 1 to 4: the attributes are only noted here, and a later pass writes them.
  EXPECT_EQ(a.adapter->flowOut()->zelDirtyBitSet0().value(), 0x1eU);
}

TEST(Root, AnEntityMadeFromALogHasOnlyItsKey) {
  auto const intf = dynamicCast<IntfConfig>(IntfConfig::_fwkType()->newEntity(
      Support::recordOf(String8("eth0")), Flag::isActive, 7, nullptr));
  EXPECT_EQ(intf->circuitId(), "eth0");
  // The flags and the id passed above attach nothing. The entity starts without a parent and
  // without an adapter listening to it.
  EXPECT_FALSE(intf->parent());
  EXPECT_TRUE(intf->notifiees().empty());
  // The record holds one byte, too little for the name that is this class's key.
  EXPECT_THROW(IntfStatus::_fwkType()->newEntity(Support::recordOf(true), {}, 0, nullptr),
               RangeException);
}

TEST(Root, SyncedComesOnlyAfterTheLastChildsState) {
  // A capacity of 1 breaks the walk off after nearly each record, so that a premature "synced"
  // would have many chances to slip in.
  Link link(1);
  link.mirror(smallTree());
  EXPECT_THAT(outline(link.sent), testing::StartsWith("root syncing begin(258) 258"));
  EXPECT_THAT(outline(link.sent), testing::EndsWith(" synced"));
}

TEST(Root, OneThatThePeerDeclinesIsLetGo) {
  Link link;
  // Without a handler the sink has nowhere to put the root and answers with "unmounted", on which
  // the source drops its adapters as well.
  link.sink->replicaHandlerIs(nullptr);
  link.mirror(smallTree());
  EXPECT_EQ(outline(link.returned), "unmounted");
  EXPECT_EQ(link.source->reactorCount() + link.sink->reactorCount(), 0U);
}

TEST(Remount, DetachingReachesTheWholeTreeOnBothSidesAndNoOtherLog) {
  auto const config = smallTree();
  Link left, kept;
  auto const stale = left.mirror(config);
  auto const live = kept.mirror(config);
  left.sent.clear();

  std::uint32_t const touches = config->touchCount();
  config->zelNboAttrLogSa(left.source->out())->doRemountSelf(nullptr);
  EXPECT_EQ(config->touchCount(), touches + 3);
  // Changed after the detachment but before anything is delivered: the left link must no longer
  // pick it up, the other one must.
  config->intfConfig("eth0")->smartRelayIs(srOn);
  left.settle();
  kept.settle();
  // One record for the root is enough; the receiving side takes the children off by itself.
  EXPECT_EQ(outline(left.sent), "unmounted");
  EXPECT_EQ(left.source->reactorCount() + left.sink->reactorCount(), 0U);
  EXPECT_EQ(kept.source->reactorCount(), 4U);
  EXPECT_EQ(stale->intfConfig("eth0")->smartRelay(), srDefault);
  EXPECT_EQ(live->intfConfig("eth0")->smartRelay(), srOn);
}

TEST(Remount, ATreeIsSentAfreshOnTheLogThatItMovesTo) {
  // Moving to the log it is already on is not a shortcut: the tree is detached and announced anew,
  // and the peer makes a second replica.
  for (bool const isSameLog : {false, true}) {
    auto const config = smallTree();
    Link from, other;
    Link& to = isSameLog ? from : other;
    auto const first = from.mirror(config);
    config->zelNboAttrLogSa(from.source->out())->doRemountSelf(to.source->out());
    from.settle();
    other.settle();
    ASSERT_NE(to.replica<Config>(), first);
    EXPECT_TRUE(to.replica<Config>()->intfConfig("eth1")->serverIp(server(1)));
    // Counted over both links, so 4 means that the old adapters are gone, whichever log the tree
    // ended up on.
    EXPECT_EQ(from.source->reactorCount() + other.source->reactorCount(), 4U);
    EXPECT_EQ(from.sink->reactorCount() + other.sink->reactorCount(), 4U);
  }
}

TEST(Remount, ALogThatCannotTakeTheTreeLeavesItWhereItWas) {
  auto const config = smallTree();
  Link from, taken;
  from.mirror(config);
  taken.mirror(config);
  auto const adapter = config->zelNboAttrLogSa(from.source->out());
  // This log already carries the same tree, and the one in the next line has no endpoint behind
  // it. Both must be refused before anything is detached, so the four reactors remain and nothing
  // is written.
  EXPECT_THROW(adapter->doRemountSelf(taken.source->out()), NameInUseException);
  EXPECT_THROW(adapter->doRemountSelf(make<Out>()), InternalException);
  EXPECT_EQ(from.source->reactorCount(), 4U);
  EXPECT_THAT(from.source->drain(), IsEmpty());
}

TEST(Remount, AWeaklyHeldTreeLeavesTheLogWhenItsOwnerLetsGo) {
  Link link;
  auto config = smallTree();
  auto const replica = link.mirror(config, Flag::weakNotifier);
  link.sent.clear();
  // The temporary returned by exchange() is the last owner and lives until the end of this
  // statement, so the weak pointer is formed while the tree still exists. If an adapter held the
  // tree strongly, the next check would fail.
  WeakEntityPtr const weak(std::exchange(config, nullptr).ptr());
  EXPECT_FALSE(weak.ptr());
  link.settle();
  EXPECT_EQ(outline(link.sent), "unmounted");
  EXPECT_EQ(link.source->reactorCount() + link.sink->reactorCount(), 0U);
  // Leaving the log is not a deletion: the replica keeps its two interfaces.
  EXPECT_EQ(replica->intfConfig().size(), 2U);
}

TEST(ChildAttachment, ItHandsDownTheParentsFlagsAndNeedsAMirroredParent) {
  Attached<Config> const a(Flag::notHandedDown | Flag::readOnlyRemote | 0x800);
  // Offers the child under each attribute of the class, so only the descriptor that fits may
  // attach it. An empty outline means that none did.
  auto const attach = [&](Ptr<Entity> const& child, Ptr<Out> const& out) {
    for (auto const& descriptor : Config::_fwkType()->attributeQ()) {
      Config::_fwkType()->childAttrLogIs(descriptor, child, out);
    }
    return outline(a.end->take());
  };
  auto const member = a.entity->newIntfConfig("eth0");
  auto const legacy = make<Legacy::Config>("e");
  // Attached to the same log, so that its member is turned down for the class of its parent and
  // not for want of an adapter.
  a.end->attach(legacy);
  EXPECT_EQ(attach(nullptr, a.end->out()), "");
  // The refusals in turn: no child, a child without a parent, a parent of another class, a log on
  // which the parent is not mirrored, and no log.
  EXPECT_EQ(attach(make<IntfConfig>("no parent"), a.end->out()), "");
  EXPECT_EQ(attach(legacy->newIntfConfig("eth0"), a.end->out()), "");
  EXPECT_EQ(attach(member, make<End>()->out()), "");
  EXPECT_EQ(attach(member, nullptr), "");

  EXPECT_EQ(attach(member, a.end->out()), "258");
  // The bare bit 0x800 set on the parent reappears in the child, so flags are passed on unless
  // they are among those held back.
  EXPECT_EQ(member->zelNboAttrLogSa(a.end->out())->zel_bitSet().value(), 0x4000808U);
}

}  // namespace
}  // namespace AttrLogTest
