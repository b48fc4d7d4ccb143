// Children on the log: announcing them, binding them to ids, and retiring them.
#include "tests/attrlog/Harness.h"

namespace AttrLogTest {
namespace {

// The two ways in which Config owns an entity.
struct Holder {
  AttributeId aid;
  Ptr<Entity> (*add)(Config&, Name const&);
  Ptr<Entity> (*find)(Config&, Name const&);
  Ptr<Entity> (*remove)(Config&, Name const&);
};

Holder const collection{258,
                        [](Config& c, Name const& n) -> Ptr<Entity> { return c.intfConfigIs(n); },
                        [](Config& c, Name const& n) -> Ptr<Entity> { return c.intfConfig(n); },
                        [](Config& c, Name const& n) -> Ptr<Entity> { return c.intfConfigDel(n); }};
Holder const singleChild{
    262, [](Config& c, Name const& n) -> Ptr<Entity> { return c.serviceAclTypeVrfMapIs(n); },
    [](Config& c, Name const&) -> Ptr<Entity> { return c.serviceAclTypeVrfMap(); },
    [](Config& c, Name const&) -> Ptr<Entity> { return c.serviceAclTypeVrfMapDel(); }};

void PrintTo(Holder const& holder, std::ostream* stream) {
  *stream << (holder.aid == collection.aid ? "Member" : "SingleChild");
}

class Child : public testing::TestWithParam<Holder> {
 protected:
  Ptr<Entity> add() const { return GetParam().add(*a.entity, "c"); }
  Ptr<Entity> find() const { return GetParam().find(*a.entity, "c"); }
  Ptr<Entity> remove() const { return GetParam().remove(*a.entity, "c"); }
  Record announced(EntityId id) const { return announcement(a.id, aid, "c", id); }
  Entity* boundTo(EntityId id) const {
    return a.end->reactor(id) ? a.end->reactor(id)->zelNotifierEntity() : nullptr;
  }

  Attached<Config> const a;
  AttributeId const aid = GetParam().aid;
};

INSTANTIATE_TEST_SUITE_P(, Child, testing::Values(collection, singleChild),
                         testing::PrintToStringParamName());

TEST_P(Child, ItsAdapterInheritsTheFlagsThatDescribeTheTree) {
  Zel_BitSet const inherited = Flag::readOnlyRemote | Flag::weakNotifier | Flag::skipAnnouncement;
  a.adapter->notificationFlagsIs(inherited | 0x1c00);
  auto const own = add()->zelNboAttrLogSa(a.end->out());
  EXPECT_EQ(own->zel_bitSet().value(), (inherited | Flag::outputEnabled).value());
  EXPECT_EQ(own->msgChannel(), a.adapter->msgChannel());
  EXPECT_EQ(a.end->take(), Records{announced(ownId(2))});  // a new one is never skipped

  a.end->drain();
  EXPECT_TRUE(own->flag(Flag::directOutput));
  Name name = "c";
  a.adapter->doNotification(aid, &name);
  EXPECT_THAT(a.end->drain(), IsEmpty());
}

TEST_P(Child, AChangeToOneThatBothSidesMadeAtOnceFailsTheConnectionInsteadOfBeingLost) {
  add();
  a.end->drain();
  a.end->feed({announced(peerId(1))});
  // The peer has taken this side's announcement for a replacement too, and so this side's id.
  EXPECT_EQ(a.end->refusal(syncModeRecord(ownId(2), SyncMode::none)),
            "both sides made " + find()->fullName().stdString() + " at once");
}

TEST_P(Child, OneThatBothSidesMadeAtOnceDoesNoHarmOnceItIsRemoved) {
  add();
  a.end->feed({announced(peerId(1))});
  remove();
  a.end->feed({syncModeRecord(ownId(2), SyncMode::none)});
  EXPECT_EQ(a.end->skippedRecords(), 1U);
}

TEST_P(Child, OneThatIsAnnouncedAgainIsResentOnlyWhileSyncingOrByAPass) {
  auto const own = add()->zelNboAttrLogSa(a.end->out());
  Name name = "c";
  for (SyncMode const mode : {SyncMode::none, SyncMode::syncing}) {
    a.end->drain();
    a.adapter->syncModeIs(mode);
    a.adapter->doNotification(aid, &name);
    EXPECT_EQ(a.end->take(), Records{announced(ownId(2))});
    EXPECT_EQ(static_cast<bool>(own->flowOut()), mode == SyncMode::syncing);
  }

  a.end->drain();
  a.adapter->syncModeIs(SyncMode::synced);
  a.adapter->doThis();
  a.adapter->handleAttrFlowOut(0);
  EXPECT_TRUE(own->flowOut());
}

TEST_P(Child, WithoutAnIdItWaitsAndDoesNotMakeTheSchedulerSpin) {
  a.end->beforeNewId = [] { throw EntityIdUnavailableException("none left"); };
  EXPECT_TRUE(add()->notifiees().empty());
  ASSERT_TRUE(a.adapter->flowOut());
  EXPECT_TRUE(a.adapter->flowOut()->isStopped());
  EXPECT_EQ(a.adapter->handleAttrFlowOut(0), aid);
  EXPECT_THAT(a.end->drain(), IsEmpty());
  EXPECT_FALSE(a.end->hasOutputWaiting());

  a.end->beforeNewId = [] {};
  EXPECT_EQ(only(a.id, a.end->drain()), Records{announced(ownId(2))});
}

TEST_P(Child, APassingFailureIsTriedAgainAndAnyOtherFailsTheEndpoint) {
  int attempts = 0;
  a.end->beforeNewId = [&] {
    if (++attempts <= 2) throw AttrLogRecordException("once more");
  };
  add();
  EXPECT_EQ(a.end->take(), Records{announced(ownId(2))});

  remove();
  a.end->beforeNewId = [] { throw std::logic_error("broken"); };
  add();
  EXPECT_EQ(a.end->reason(), "broken");
}

TEST_P(Child, AnAnnouncementBindsItWhateverStopsOutputAndStartsNoFlowOut) {
  a.adapter->flagIs(Flag::outputMuted | Flag::readOnlyLocal, true);
  a.adapter->flagIs(Flag::outputEnabled, false);
  a.end->feed({announced(peerId(1))});
  ASSERT_TRUE(find());
  EXPECT_EQ(boundTo(peerId(1)), find().ptr());
  EXPECT_EQ(a.adapter->msgChannel()->mode(), MsgChannel::Mode::content);
  EXPECT_EQ(a.end->flowOutCount(), 0U);
  EXPECT_EQ(a.end->newEntityId(), ownId(2));  // it has cost none of this side's
}

TEST_P(Child, OneThatIsHereAlreadyIsBoundAndKept) {
  a.adapter->flagIs(Flag::outputMuted, true);
  auto const child = add();
  auto const observer = Support::record(a.entity);
  a.end->feed({announced(peerId(1)), announced(peerId(1))});
  EXPECT_EQ(boundTo(peerId(1)), child.ptr());
  EXPECT_EQ(a.end->reactorCount(), 2U);
  EXPECT_THAT(observer->calls(), IsEmpty());
}

TEST_P(Child, AnotherIdMeansAnotherEntityAlsoIfNoNotificationReachesTheAdapter) {
  for (bool const isListening : {true, false}) {
    EntityId const oldId = peerId(isListening ? 1 : 3), newId = peerId(isListening ? 2 : 4);
    a.adapter->hasNotificationActiveIs(isListening);
    a.end->feed({announced(oldId)});
    auto const old = find();
    a.end->feed({announced(newId)});
    EXPECT_NE(find(), old);
    EXPECT_EQ(boundTo(newId), find().ptr());
    EXPECT_FALSE(boundTo(oldId));
    EXPECT_EQ(old->references(), 1U);
    EXPECT_THAT(a.end->drain(), IsEmpty());
  }
}

TEST_P(Child, AnIdThatCannotBeItsIsRefusedBeforeAnythingIsMade) {
  std::pair<EntityId, char const*> const cases[] = {{EntityId(6), "is not valid"},
                                                    {EntityId(1), "is not valid"},
                                                    {ownId(1), "is another entity's"},
                                                    {peerId(1), "is another entity's"},
                                                    {ownId(50), "is this side's to issue"}};
  for (auto const& [id, reason] : cases) {
    Attached<Config> const b;
    b.end->feed({announcement(b.id, aid, "other", peerId(1))});
    auto const observer = Support::record(b.entity);
    EXPECT_THAT(b.end->refusal(announcement(b.id, aid, "c", id)), HasSubstr(reason));
    EXPECT_THAT(observer->calls(), IsEmpty());
  }
}

TEST_P(Child, RecordsInFlightForOneThatWasRemovedAreSkipped) {
  add();
  remove();
  a.end->feed(
      {record(ownId(2), 262, 1), marker(ownId(2), 258, Marker::begin), announced(ownId(2))});
  EXPECT_EQ(a.end->skippedRecords(), 3U);
  EXPECT_FALSE(find());
}

TEST_P(Child, RemovalRetiresItOnEveryLogWhateverThatLogsState) {
  Attached<Config> const shut({}, Out::defaultCapacity, a.entity);
  Attached<Config> const muted({}, Out::defaultCapacity, a.entity);
  a.end->feed({announced(peerId(1)), marker(peerId(1), 258, Marker::begin)});
  WeakEntityPtr const child(find().ptr());
  shut.end->out()->isOpenIs(false);
  muted.adapter->flagIs(Flag::outputMuted, true);

  remove();
  EXPECT_FALSE(child.ptr());
  for (Ptr<End> const& end : {a.end, shut.end, muted.end}) {
    EXPECT_EQ(end->reactorCount(), 1U);
    EXPECT_EQ(end->flowInCount(), 0U);
    EXPECT_EQ(end->flowOutCount(), end == shut.end ? 1U : 0U);  // the removal waits
  }
}

TEST_P(Child, RemovalRetiresAnAdapterThatWasTakenOverButNotOneThatPublishesIt) {
  a.end->out()->isOpenIs(false);
  auto const child = add();
  auto const takenOver = a.end->attach(child);
  a.end->out()->isOpenIs(true);
  EXPECT_EQ(only(a.id, a.end->drain()), Records{announced(takenOver->entityId())});
  Link other;
  auto const replica = other.mirror(child);

  remove();
  other.settle();
  EXPECT_FALSE(takenOver->nboAttrLogOut());
  EXPECT_TRUE(other.sink->isCaughtUp(*replica));
}

TEST_P(Child, ABindingThatFailsInsideTheNotificationFailsTheEndpoint) {
  a.end->feed({announced(peerId(1))});
  // A replacement is made outside the scope of the announced id, and so asks for one at first.
  a.end->beforeNewId = [] { throw std::logic_error("broken"); };
  EXPECT_EQ(a.end->refusal(announced(peerId(2))), "broken");
}

TEST(Children, ANewMembersWholeStateFollowsItsAnnouncement) {
  Link link;
  auto const status = make<Status>("e");
  auto const replica = link.mirror(status);
  link.sent.clear();
  Plix::IntfId const eth0("eth0");
  auto const member = status->intfStatusIs(eth0);
  link.settle();
  EXPECT_EQ(outline(link.sent), "258 259 260 261 262");
  EXPECT_EQ(replica->intfStatus(eth0)->lastResetTime(), member->lastResetTime());
  EXPECT_THAT(link.returned, IsEmpty());
}

TEST(Children, AMemberMadeAgainWhileTheLogIsFullArrivesOnceWithItsNewContentsAlone) {
  Link link;
  auto const config = make<Config>("e");
  config->intfConfigIs("eth0")->serverIpIs(server(1), true);
  auto const replica = link.mirror(config);
  WeakEntityPtr const old(replica->intfConfig("eth0").ptr());
  link.sent.clear();

  link.source->out()->isOpenIs(false);
  config->intfConfigDel("eth0");
  config->intfConfigIs("eth0")->serverIpIs(server(2), true);
  link.source->out()->isOpenIs(true);
  link.settle();
  EXPECT_EQ(only(ownId(1), link.sent), Records{announcement(ownId(1), 258, "eth0", ownId(3))});
  EXPECT_EQ(replica->intfConfig("eth0")->serverIp().size(), 1U);
  EXPECT_TRUE(replica->intfConfig("eth0")->serverIp(server(2)));
  EXPECT_FALSE(old.ptr());
  EXPECT_FALSE(link.sink->reactor(ownId(2)));
  EXPECT_THAT(link.returned, IsEmpty());
}

TEST(Children, ASingleChildOfAnotherNameReplacesTheOldOneOnBothSides) {
  Link link;
  auto const status = make<Status>("e");
  WeakEntityPtr const old(status->aclStatusServiceIs("old").ptr());
  auto const replica = link.mirror(status);
  WeakEntityPtr const oldReplica(replica->aclStatusService().ptr());
  status->aclStatusServiceIs("new");
  link.settle();
  EXPECT_EQ(replica->aclStatusService()->name(), "new");
  EXPECT_FALSE(old.ptr() || oldReplica.ptr());
}

TEST(Children, EachDirectionAndEachLogHasIdsOfItsOwn) {
  Link upstream, downstream;
  auto const config = make<Config>("e");
  downstream.mirror(make<Status>("takes an id"));
  auto const relay = upstream.mirror(config);
  auto const last = downstream.mirror(relay);
  upstream.sent.clear();
  downstream.sent.clear();

  config->intfConfigIs("there");
  upstream.settle();
  relay->intfConfigIs("back");
  upstream.settle();
  downstream.settle();
  EXPECT_EQ(upstream.sent.front(), announcement(ownId(1), 258, "there", ownId(2)));
  EXPECT_EQ(upstream.returned.front(), announcement(ownId(1), 258, "back", peerId(2)));
  EXPECT_EQ(only(ownId(2), downstream.sent),
            (Records{announcement(ownId(2), 258, "there", ownId(3)),
                     announcement(ownId(2), 258, "back", ownId(4))}));
  EXPECT_EQ(config->intfConfig().size(), 2U);
  EXPECT_EQ(last->intfConfig().size(), 2U);
}

TEST(Children, AWalkResumesAtTheMemberThatGotNoId) {
  Attached<Config> const a;
  for (char const* name : {"eth0", "eth1", "eth2"}) a.entity->newIntfConfig(name);
  int requests = 0;
  a.end->beforeNewId = [&] {
    if (++requests == 2) throw EntityIdUnavailableException("not now");
  };
  a.adapter->doThis();
  EXPECT_EQ(outline(only(a.id, a.end->round())), "begin(258) 258");
  EXPECT_EQ(outline(only(a.id, a.end->round())), "258 258 end(258) 259 260 261 -262");
  EXPECT_EQ(a.end->reactorCount(), 4U);
}

TEST(Children, ANameClashWhileAnsweringLeavesTheAdapterInactive) {
  Attached<Config> const a;
  a.entity->newIntfConfig("eth0");
  auto const observer = Support::record(a.entity);
  observer->action = [&] { a.end->beforeNewId = [] {}; };
  a.end->beforeNewId = [] { throw NameInUseException("clash"); };
  a.adapter->hasNotificationActiveIs(false);  // so that no reaction clears the flag

  auto const in = inputOf(announcement(a.id, 258, "eth0", peerId(1)), a.end->in());
  a.adapter->handleAttrDeserialization(258, {}, 16, in);
  EXPECT_EQ(observer->calls(), (Calls{"intfConfig eth0", "intfConfig eth0"}));
  EXPECT_FALSE(a.adapter->flag(Flag::isActive));
}

TEST(Children, AParentWithoutAValidIdPutsItsOwnInPlaceOfTheAnnouncedOne) {
  auto const config = make<Config>("e");
  auto const end = make<End>();
  // Never switched on, and so never given an id.
  auto const parent = make<AdapterOf<Config>>(Zel_BitSet(), config, 0U, end->out(), nullptr);
  auto const in = inputOf(announcement({}, 258, "eth0", peerId(1)), end->in());
  parent->handleAttrDeserialization(258, {}, 16, nullptr);

  EXPECT_TRUE(end->reactor(peerId(1)));
  in->positionIs(8);
  EXPECT_EQ(in->nextEntityId(), parent->entityId());
}

}  // namespace
}  // namespace AttrLogTest
