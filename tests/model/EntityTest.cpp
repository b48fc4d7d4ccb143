// An entity as a whole: its making, its names, its single child and its end.
#include "tests/model/Probe.h"

namespace Ip::Helper::DhcpRelay {
namespace {

using namespace Support;
using testing::ElementsAre;
using testing::StartsWith;

Plix::IntfId const eth0("eth0");
Plix::EthAddr const client("02:00:00:00:00:01");

// `lastId` is the highest attribute id of the class: it must have a name and the next id must have
// none. An attribute added at the end therefore changes the number that the caller passes.
void checkNew(Zel::Ptr<Zel::Entity> const& entity, Zel::Name const& name, Zel::AttributeId lastId) {
  EXPECT_EQ(entity->references(), 1U);
  EXPECT_EQ(entity->name(), name);
  EXPECT_FALSE(entity->parent());
  EXPECT_EQ(entity->parentAttrId(), 136);
  EXPECT_TRUE(entity->notifiees().empty());
  EXPECT_NE(entity->attributeString(lastId), "");
  EXPECT_EQ(entity->attributeString(lastId + 1), "");
  EXPECT_EQ(entity->attributeString(154), "zelHasAttrLogInterface");
  // Neither count is negative, so a sum of zero means that the factory and the reads above counted
  // as no change and no touch.
  EXPECT_EQ(entity->changeCount() + entity->touchCount(), 0U);
}

// Entities made from an interface id or a client address have an empty name; their key is checked
// separately by checkKey().
TEST(Entity, EveryFactoryMakesAnUntouchedOrphan) {
  checkNew(intfCounterConfigFactory(eth0), "", 259);
  checkNew(counterConfigFactory("n"), "n", 260);
  checkNew(intfConfigFactory("n"), "n", 262);
  checkNew(configFactory("n"), "n", 262);
  checkNew(intfStatusFactory(eth0), "", 262);
  checkNew(statusFactory("n"), "n", 270);
  checkNew(crossVrfClientBindingFactory(client), "", 261);
  checkNew(clientContextFactory("n"), "n", 258);
  checkNew(Legacy::intfConfigFactory("n"), "n", 260);
  checkNew(Legacy::configFactory("n"), "n", 261);
}

template <class X, class Key>
void checkKey(Zel::Ptr<X> const& entity, char const* name, Key (X::*get)() const, Key const& key) {
  EXPECT_EQ(entity->attributeString(258), name);
  EXPECT_EQ(entity->keyString(), streamed(key));
  EXPECT_EQ((*entity.*get)(), key);
  // checkNew() finds no touch after reading attribute names, so the one counted here comes from
  // the two reads of the key.
  EXPECT_EQ(entity->touchCount(), 1U);
}

TEST(Entity, StartsWithItsKeyTheClockAndItsConstants) {
  checkKey(intfCounterConfigFactory(eth0), "intfId", &IntfCounterConfig::intfId, eth0);
  checkKey(intfStatusFactory(eth0), "intfId", &IntfStatus::intfId, eth0);
  checkKey(crossVrfClientBindingFactory(client), "chaddr", &CrossVrfClientBinding::chaddr, client);
  // A new interface takes its name as circuit id, whereas one of the Legacy model starts with an
  // empty one.
  EXPECT_EQ(intfConfigFactory("eth0")->circuitId(), "eth0");
  EXPECT_EQ(Legacy::intfConfigFactory("eth0")->circuitId(), "");

  double const before = Zel::now();
  auto const status = statusFactory("status");
  auto const intf = intfStatusFactory(eth0);
  // The second call of now() comes after both factories, so the times they set must lie between
  // the two readings.
  auto const isNow = testing::AllOf(testing::Ge(before), testing::Le(Zel::now()));
  EXPECT_THAT(status->lastResetAllTime(), isNow);
  EXPECT_THAT(intf->lastResetTime(), isNow);
  EXPECT_EQ(status->counterUpdateTime(), 0.0);
  EXPECT_EQ(counterConfigFactory("n")->counterUpdateRequestTime(), 0.0);
  EXPECT_EQ(status->attributeString(268), "numSmartRelayedHostsMax");
  EXPECT_EQ(status->numSmartRelayedHostsMax(), 100000U);
}

TEST(Entity, ItsFullNameIsThePathFromTheRoot) {
  auto const status = statusFactory("relay");
  auto const intf = status->intfStatusIs(eth0);
  EXPECT_EQ(intf->fullName(), "/relay/intfStatus/eth0");
  status->intfStatusDel(eth0);
  // The pointer keeps the deleted entity alive, but without a parent its path shrinks to its own
  // key.
  EXPECT_EQ(intf->fullName(), "/eth0");
}

// Takes the accessors as member pointers, so that the same sequence runs for each class with a
// single child: make, attach, attach again, replace, delete.
template <class X, class C>
void checkChild(Zel::AttributeId id, std::string const& name, Zel::Ptr<C> (X::*get)() const,
                Zel::ValidPtr<C> (X::*attach)(Zel::Name), Zel::Ptr<C> (X::*make)(Zel::Name),
                Zel::Ptr<C> (X::*del)()) {
  SCOPED_TRACE(name);
  Probe<X> probe;
  X& owner = *probe.entity;
  EXPECT_EQ(owner.attributeString(id), name);
  // A child that is only made already names its owner as parent, yet the owner neither returns it
  // nor has anything to delete.
  EXPECT_EQ((owner.*make)("loose")->parent(), probe.entity);
  EXPECT_FALSE((owner.*del)());
  EXPECT_FALSE((owner.*get)());
  EXPECT_EQ(probe.effects(), touched(1));

  Zel::Ptr<C> const first = (owner.*attach)("first");
  EXPECT_EQ(probe.effects(), changed(1, {name}));
  EXPECT_EQ((owner.*attach)("first"), first);
  // Attaching under the same name returns the existing child; it counts as a change but notifies
  // nobody.
  EXPECT_EQ(probe.effects(), changed(1));

  Zel::Ptr<C> seen;
  // Runs inside the notification, where the new state must be in place already: the getter gives
  // the new child, and the old one has lost its parent.
  probe.recorder->action = [&] {
    seen = (owner.*get)();
    EXPECT_FALSE(first->parent());
  };
  Zel::Ptr<C> const second = (owner.*attach)("second");
  // A replacement counts as two changes but is announced once. The touch comes from the getter
  // that the action calls.
  EXPECT_EQ(probe.effects(), (Effects{2, 1, {name}}));
  EXPECT_EQ(seen, second);
  EXPECT_EQ(second->name(), "second");
  EXPECT_EQ(second->parent(), probe.entity);
  EXPECT_EQ(second->parentAttrId(), id);

  EXPECT_EQ((owner.*del)(), second);
  EXPECT_EQ(probe.effects(), (Effects{1, 1, {name}}));
  // The action ran again on the deletion and found no child.
  EXPECT_FALSE(seen);
  EXPECT_FALSE(second->parent());

  probe.expectExceptionId(id, [&] { (owner.*attach)("third"); });
}

TEST(Child, BothAreAttachedReplacedAndDetached) {
  checkChild(262, "serviceAclTypeVrfMap", &Config::serviceAclTypeVrfMap,
             &Config::serviceAclTypeVrfMapIs, &Config::newServiceAclTypeVrfMap,
             &Config::serviceAclTypeVrfMapDel);
  checkChild(270, "aclStatusService", &Status::aclStatusService, &Status::aclStatusServiceIs,
             &Status::newAclStatusService, &Status::aclStatusServiceDel);
}

// What an observer hears when an entity, once `fill` has run on it, is destroyed.
template <class X>
Calls lastWords(void (*fill)(X&)) {
  auto entity = Zel::make<X>(Zel::Name("root"));
  fill(*entity);
  // Attached only after `fill`, so the calls made while the entity was being filled are not in the
  // result. The recorder must not own the entity, or the assignment below would not destroy it.
  auto const recorder = recordWeakly(entity);
  // Asks for an attribute name from inside the callback, which needs a notifier that can still
  // answer although its destruction has begun.
  recorder->action = [&] { EXPECT_NE(recorder->notifier()->attributeString(258), ""); };
  entity = nullptr;
  return recorder->calls();
}

TEST(Destruction, AnnouncesLostMembersAndChildrenButNotSets) {
  // The two interfaces may go in either order, hence the prefixes; the single child goes after
  // them.
  EXPECT_THAT(lastWords<Config>([](Config& config) {
                config.serviceAclTypeVrfMapIs("acl");
                config.intfConfigIs("eth0");
                config.intfConfigIs("eth1");
              }),
              ElementsAre("zeroReferences", StartsWith("intfConfig eth"),
                          StartsWith("intfConfig eth"), "serviceAclTypeVrfMap"));
  EXPECT_THAT(lastWords<Status>([](Status& status) {
                status.aclStatusServiceIs("acl");
                status.intfStatusIs(eth0);
              }),
              ElementsAre("zeroReferences", "intfStatus eth0", "aclStatusService"));
  EXPECT_THAT(lastWords<CounterConfig>([](CounterConfig& config) { config.intfConfigIs(eth0); }),
              ElementsAre("zeroReferences", "intfConfig eth0"));
  EXPECT_THAT(lastWords<ClientContext>([](ClientContext& c) { c.crossVrfClientBindingIs(client); }),
              ElementsAre("zeroReferences", "crossVrfClientBinding 02:00:00:00:00:01"));
  // "eth1" is a member of a set and goes without a call, while the interface "eth0" is announced.
  EXPECT_THAT(lastWords<Legacy::Config>([](Legacy::Config& config) {
                config.serverIntfIs("eth1", true);
                config.intfConfigIs("eth0");
              }),
              ElementsAre("zeroReferences", "intfConfig eth0"));
  EXPECT_THAT(lastWords<IntfConfig>([](IntfConfig& intf) { intf.serverIpIs({}, true); }),
              ElementsAre("zeroReferences"));
}

TEST(Destruction, LeavesNoChildWithAParentEvenIfAReactorAddsOne) {
  auto config = configFactory("relay");
  // One child is attached and the other only made; the reactor below makes a third while the
  // config is being destroyed. All three have the config as parent, and it has to let go of each
  // of them.
  std::vector<Zel::Ptr<Zel::Entity>> children{config->serviceAclTypeVrfMapIs("acl"),
                                              config->newServiceAclTypeVrfMap("loose")};
  auto const recorder = recordWeakly(config);
  recorder->action = [&] { children.push_back(recorder->notifier()->newIntfConfig("late")); };

  config = nullptr;
  ASSERT_EQ(children.size(), 3U);
  for (auto const& child : children) {
    EXPECT_FALSE(child->parent()) << child->name();
    // Only the vector still refers to the child.
    EXPECT_EQ(child->references(), 1U);
  }
}

TEST(Destruction, WaitsForTheMutatorWhoseReactorDropsTheLastReference) {
  // Each mutator comes with the number of notifications it sends. Deleting all interfaces sends
  // two, because the loop below creates two.
  std::pair<void (*)(Config&), std::size_t> const cases[] = {
      {[](Config& config) { config.alwaysOnIs(true); }, 1},
      {[](Config& config) { config.intfConfigIs("eth2"); }, 1},
      {[](Config& config) { config.intfConfigDel("eth0"); }, 1},
      {[](Config& config) { config.intfConfigDelAll(); }, 2},
      {[](Config& config) { config.serviceAclTypeVrfMapIs("other"); }, 1},
      {[](Config& config) { config.serviceAclTypeVrfMapDel(); }, 1},
  };
  for (auto const& [mutate, notifications] : cases) {
    auto config = configFactory("relay");
    config->intfConfigIs("eth0");
    config->intfConfigIs("eth1");
    config->serviceAclTypeVrfMapIs("acl");
    auto const dropper = recordWeakly(config);
    auto const later = recordWeakly(config);
    // Drops the last reference in the middle of the mutator, which must still finish its work on
    // the entity.
    dropper->action = [&] { config = nullptr; };

    mutate(*config);
    // The calls of the mutator come first, at positions 0 to `notifications` - 1, so the end must
    // stand right behind them. For intfConfigDelAll() it is at position 2: the second deletion is
    // still announced although the first one dropped the reference.
    EXPECT_EQ(later->calls().at(notifications), "zeroReferences");
    EXPECT_FALSE(later->notifier());
  }
}

}  // namespace
}  // namespace Ip::Helper::DhcpRelay
