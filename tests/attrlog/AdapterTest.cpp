// The life of a state adapter, and how an entity's adapters are found.
#include "tests/attrlog/Harness.h"

namespace AttrLogTest {
namespace {

// Flips the flag, so that the setter is given a new value at each call, and then empties the log.
// A record left over from before would count as a sign of listening too, so the log should be
// empty beforehand.
bool isListening(Attached<Config> const& a) {
  a.entity->alwaysOnIs(!a.entity->alwaysOn());
  return !a.end->take().empty();
}

// The observer registers first and the adapter is then paused and resumed, so a queue in plain
// order of registration would serve the adapter last.
TEST(AdapterLife, ItHearsOfAChangeBeforeOlderObserversAlsoAfterAPause) {
  auto const config = make<Config>("e");
  auto const observer = Support::record(config);
  Attached<Config> const a({}, Out::defaultCapacity, config);
  a.adapter->hasNotificationActiveIs(false);
  EXPECT_FALSE(isListening(a));
  EXPECT_FALSE(a.adapter->adapter()->hasNotificationActive());

  a.adapter->adapter()->hasNotificationActiveIs(true);  // either half switches both
  EXPECT_TRUE(a.adapter->hasNotificationActive());
  EXPECT_EQ(a.adapter->entityId(), a.id);
  EXPECT_FALSE(a.adapter->isRegisteredNotifiee());
  std::string writtenFirst;
  // The action runs inside the notification itself, so whatever it takes from the log was written
  // before this observer was told.
  observer->action = [&] { writtenFirst = outline(a.end->take()); };
  config->circuitIdOptOnIs(true);
  EXPECT_EQ(writtenFirst, "259");
}

// The two halves end up in different states: after the revival the listener writes changes again,
// while the adapter's own `hasNotificationActive()` stays false.
TEST(AdapterLife, AZombieIsDeafAndRevivalWakesOnlyTheListeningHalf) {
  Attached<Config> const a;
  a.adapter->zelDoZombieReactors(true);
  EXPECT_TRUE(a.adapter->zelMarkedForDeletion() && a.adapter->adapter()->zelMarkedForDeletion());
  EXPECT_FALSE(isListening(a));

  a.adapter->zelDoZombieReactors(false);
  EXPECT_FALSE(a.adapter->zelMarkedForDeletion() || a.adapter->adapter()->zelMarkedForDeletion());
  EXPECT_TRUE(isListening(a));
  EXPECT_FALSE(a.adapter->hasNotificationActive());
}

// The local pointer accounts for one reference and a strong adapter for the second. A weak one
// takes none, so closing must not release one for it: the count is 1 after `close()` in both
// rounds.
TEST(AdapterLife, ItHoldsItsEntityUnlessItIsWeakAndGivesBackJustThat) {
  for (bool const isWeak : {false, true}) {
    auto const config = make<Config>("e");
    auto const end = make<End>();
    end->attach(config, isWeak ? Flag::weakNotifier : Zel_BitSet());
    EXPECT_EQ(config->references(), isWeak ? 1U : 2U);
    end->close();
    EXPECT_EQ(config->references(), 1U);
    EXPECT_TRUE(config->notifiees().empty());
  }
}

TEST(AdapterLife, ItFollowsItsNotifier) {
  Attached<Config> const a;
  auto const other = make<Config>("other");
  a.adapter->notifierIs(other);
  EXPECT_EQ(a.adapter->notifier(), other);
  // The probe changes `a.entity`, the former notifier, which the adapter must no longer hear.
  EXPECT_FALSE(isListening(a));
  other->alwaysOnIs(true);
  EXPECT_EQ(outline(a.end->take()), "260");

  // A Status cannot serve an adapter made for Config. The adapter ends up with no entity, and it
  // has still left the previous one, whose list of notifiees is empty.
  a.adapter->notifierIs(make<Status>("of another class"));
  EXPECT_FALSE(a.adapter->zelNotifierEntity());
  EXPECT_TRUE(other->notifiees().empty());
}

TEST(AdapterLife, AListenerThatOutlivesItsAdapterDoesNothing) {
  auto const config = make<Config>("e");
  auto const end = make<End>();
  // This pointer keeps the listener alive when `close()` takes its adapter away. The reactions
  // below are then called with no reactor behind them, and must neither fail nor write.
  Ptr<Config::Notifiee> const listener =
      static_cast<Config::Notifiee*>(end->attach(config)->adapter());
  end->close();
  EXPECT_FALSE(listener->zelReactor());
  listener->onAlwaysOn();
  listener->onNotificationException(260);
  listener->onZeroReferences();
  EXPECT_THAT(end->take(), IsEmpty());
}

TEST(AdapterLife, IdsThatNameNoReactionAreIgnored) {
  Attached<Status> const status;
  Attached<IntfStatus> const member({}, Out::defaultCapacity, make<IntfStatus>(Plix::IntfId()));
  // The reactions of Status in the tables of AttributeTest.cpp have the ids 258 to 267, 269 and
  // 270. So 268 falls into a gap, with either sign, and 271 lies just past the end.
  for (AttributeId const id : {0, 128, 268, -268, 271}) status.adapter->doNotification(id, nullptr);
  member.adapter->doNotification(258, nullptr);
  EXPECT_THAT(status.end->drain(), IsEmpty());
  EXPECT_THAT(member.end->drain(), IsEmpty());
  // The id 258 does name a reaction here, that of a collection, which needs a key. A null key is
  // therefore an error and is not ignored.
  EXPECT_THROW(status.adapter->doNotification(258, nullptr), RangeException);
}

TEST(EntryPoints, AnEntityWithoutAdaptersHasNoneToFindOrRemove) {
  auto const config = make<Config>("e");
  // This notifiee is no state adapter, so the searches below have to pass over an entry and do not
  // merely meet an empty list.
  auto const observer = Support::record(config);
  auto const end = make<End>();
  EXPECT_TRUE(config->zelHasAttrLogInterface());
  EXPECT_FALSE(config->zelNboAttrLogSa(end->out()) || config->zelNboAttrLogSa(nullptr));
  EXPECT_FALSE(config->zelNboAttrLogSaDel(end->out()) || config->zelNboAttrLogSaDel(nullptr));
  EXPECT_FALSE(config->zelNboAttrLogSaForMsgChannel(nullptr));
  EXPECT_THAT([&] { config->zelNboAttrLogSaIs({}, 0, nullptr, nullptr); },
              Support::raisesRange("null ValidPtr"));
  EXPECT_THROW(end->attach(make<Entity>("bare")), InternalException);
}

// The second request finds the adapter that the entity has on this log, although `b` has attached
// a newer one on another log in between. It returns the same object with changed flags.
TEST(EntryPoints, AskingAgainOnlyReplacesTheFlagsThatACallerMayChoose) {
  Attached<Config> const a(Flag::readOnlyLocal);
  Attached<Config> const b({}, Out::defaultCapacity, a.entity);
  EXPECT_EQ(a.end->attach(a.entity, Flag::deferOutput | Flag::handlingScheduledFlowOut), a.adapter);
  EXPECT_EQ(a.adapter->zel_bitSet().value(), 0xc100000U);
  EXPECT_EQ(std::as_const(*a.entity).zelNboAttrLogSa(a.end->out()), a.adapter);
  EXPECT_EQ(a.entity->zelNboAttrLogSa(b.end->out()), b.adapter);
}

TEST(EntryPoints, AnAdapterOfAnotherClassLosesItsRegistrationToANewOne) {
  auto const config = make<Config>("e");
  auto const end = make<End>();
  auto const foreign =
      make<BareNboAttrLogSa<Config>>(Zel_BitSet(), config, 0U, end->out(), nullptr);
  foreign->hasNotificationActiveIs(true);
  // The new adapter gets the second id, as the foreign one has used up the first. That first id
  // then leads to nothing.
  EXPECT_EQ(end->attach(config)->entityId(), ownId(2));
  EXPECT_FALSE(end->reactor(ownId(1)));
}

TEST(EntryPoints, RemovalTakesOnlyTheRegistration) {
  Attached<Config> const a;
  EXPECT_EQ(a.entity->zelNboAttrLogSaDel(a.end->out()), a.adapter);
  EXPECT_EQ(a.end->reactorCount(), 0U);
  // The adapter still hears its entity and writes to the log, although the connection no longer
  // finds it by its id.
  EXPECT_TRUE(isListening(a));
}

TEST(EntryPoints, OnALogWithoutAConnectionOnlyTheNewestAdapterIsLookedAt) {
  auto const config = make<Config>("e");
  auto const alone = make<Out>();
  auto const adapter = config->zelNboAttrLogSaIs({}, 0, alone, nullptr);
  EXPECT_EQ(config->zelNboAttrLogSa(alone), adapter);
  // The adapter was never registered with a connection, so there is nothing to remove, and null
  // comes back even though the search has just found it.
  EXPECT_FALSE(config->zelNboAttrLogSaDel(alone));
  Attached<Config> const newer({}, Out::defaultCapacity, config);
  EXPECT_FALSE(config->zelNboAttrLogSa(alone));
}

TEST(EntryPoints, WithoutALogTheSearchFindsAReplicasAdapterOrOneThatHasNone) {
  Link link;
  auto const config = make<Config>("e");
  auto const replica = link.mirror(config);
  // The source's adapter has a log and belongs to no replica, so a search without a log passes it
  // over.
  EXPECT_FALSE(config->zelNboAttrLogSa(nullptr));
  EXPECT_EQ(replica->zelNboAttrLogSa(nullptr), link.sink->reactor(ownId(1)));

  auto const detached = config->zelNboAttrLogSa(link.source->out());
  // Without its log the adapter changes sides: the search for null now finds it, and the search
  // for its former log does not.
  detached->doRemountSelf(nullptr);
  EXPECT_EQ(config->zelNboAttrLogSa(nullptr), detached);
  EXPECT_FALSE(config->zelNboAttrLogSa(link.source->out()));
}

TEST(EntryPoints, ASiblingSharesTheChannelOrLackingOneIsAReplicas) {
  Link link;
  auto const replica = link.mirror(make<Config>("e"));
  Ptr<Adapter> const bound = link.sink->reactor(ownId(1));
  // Holds the ends until the test is over, since the adapters made below write to their logs.
  std::vector<Ptr<End>> ends;
  auto const newAdapter = [&](PtrInterface* channel) -> Ptr<Adapter> {
    return replica->zelNboAttrLogSaIs({}, 0, ends.emplace_back(make<End>())->out(), channel);
  };
  auto const loose = newAdapter(nullptr);
  EXPECT_EQ(replica->zelNboAttrLogSaForMsgChannel(loose), bound);
  // The relation is not symmetric: `loose` has no channel and gets the replica's adapter, but
  // `bound` has one, which `loose` does not share.
  EXPECT_FALSE(replica->zelNboAttrLogSaForMsgChannel(bound));

  auto const sibling = newAdapter(bound->msgChannel());
  EXPECT_EQ(replica->zelNboAttrLogSaForMsgChannel(bound), sibling);
  sibling->doRemountSelf(nullptr);
  EXPECT_FALSE(replica->zelNboAttrLogSaForMsgChannel(bound));
}

}  // namespace
}  // namespace AttrLogTest
