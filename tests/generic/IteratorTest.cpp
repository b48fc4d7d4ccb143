/*
 * Checks the iterators that a wrapper hands out over a keyed attribute: what they visit, where
 * they may start, how they cope with changes underneath them and how long they hold on to the
 * entity. The fixture fills one interface with fifty servers and records their order by walking
 * the entity directly; its tests compare that record with the keys gathered through the wrapper.
 * The last two tests build their own entities and cover constness and refusals to start.
 */
#include "Support.h"

namespace {

using Iterator = Zel::GenericIf::AttributeIteratorConst;
constexpr Zel::AttributeId serverIp = 258;

// Takes the iterator by value, so the caller's own one does not move.
std::vector<VrfIpPair> keysFrom(Iterator it) {
  std::vector<VrfIpPair> keys;
  for (; it; ++it) keys.push_back(unbox<VrfIpPair>(it.key()));
  return keys;
}

class Iteration : public testing::Test {
 protected:
  Iteration() {
    for (int i = 0; i < 50; ++i) entity->serverIpIs(server(i), i % 2);
    for (auto const& member : entity->serverIp()) order.push_back(member.key());
  }

  Zel::Ptr<IntfConfig> entity = intfConfigFactory("eth0");
  Wrapper wrapper = box(entity);
  std::vector<VrfIpPair> order;
};

TEST_F(Iteration, VisitsEachMemberOnceAndLeavesTheEntityAlone) {
  std::uint32_t const counts = entity->changeCount() + entity->touchCount();
  auto it = wrapper->attributeIteratorConst(serverIp);
  EXPECT_EQ(keysFrom(it), order);
  EXPECT_EQ(entity->changeCount() + entity->touchCount(), counts);

  // That was a copy, so this one is still at the start.
  for (VrfIpPair const& key : order) {
    EXPECT_EQ(unbox<bool>(it.obj()), entity->serverIp(key));
    ++it;
  }
  // Fifty steps have used up the members. One more must leave the iterator false, with neither key
  // nor object.
  EXPECT_FALSE(++it);
  EXPECT_FALSE(it.key());
  EXPECT_FALSE(it.obj());
  EXPECT_FALSE(wrapper->attributeIteratorConst(259));
}

TEST_F(Iteration, StartsAtAKeyOnlyIfItIsPresent) {
  EXPECT_EQ(keysFrom(wrapper->attributeIteratorKeyConst(serverIp, box(order[20]))),
            std::vector(order.begin() + 20, order.end()));
  entity->serverIpDel(order[20]);
  // Asking for a deleted key must not start at a neighbour: even after a step there is nothing to
  // visit.
  auto absent = wrapper->attributeIteratorKeyConst(serverIp, box(order[20]));
  EXPECT_THAT(keysFrom(++absent), testing::IsEmpty());
}

TEST_F(Iteration, SurvivesRemovalAndGrowth) {
  std::vector<VrfIpPair> visited;
  int extra = 0;
  // Each red member is deleted while the iterator stands on it, and its key must stay readable for
  // the push_back below. Each deletion also adds ten blue members, so the table ends with 500;
  // those the walk meets are skipped.
  for (auto it = wrapper->attributeIteratorConst(serverIp); it; ++it) {
    if (unbox<VrfIpPair>(it.key()).vrfName() != "red") continue;
    wrapper->attributeOp({serverIp, OpId::del}, it.key(), {});
    for (int i = 0; i < 10; ++i) entity->serverIpIs(server(extra++, "blue"), true);
    visited.push_back(unbox<VrfIpPair>(it.key()));
  }
  EXPECT_EQ(visited, order);
}

TEST_F(Iteration, KeepsWhatItWalksAliveUntilItIsEnded) {
  Zel::WeakEntityPtr const walked(entity.ptr());
  auto const it = wrapper->attributeIteratorConst(serverIp);
  // With the wrapper moved away and the fixture's pointer cleared, the iterator is what keeps the
  // entity alive.
  wrapper->notifierIs(intfConfigFactory("eth1"));
  entity = nullptr;
  EXPECT_EQ(keysFrom(it), order);

  wrapper->attributeIterator_iterDel(it);
  EXPECT_EQ(walked.ptr(), nullptr);
  EXPECT_FALSE(it);
}

TEST(Iterator, KeysAreAlwaysConstAndMembersAsConstAsTheWrapper) {
  auto const config = configFactory("relay");
  auto const member = config->intfConfigIs("eth0");
  for (bool const isConst : {false, true}) {
    auto const it = box(config, isConst)->attributeIteratorConst(258);
    EXPECT_TRUE(it.key()->isConst());
    EXPECT_EQ(it.obj()->isConst(), isConst);
    EXPECT_EQ(entityOf(it.obj()), member.ptr());
  }
}

TEST(Iterator, NamesWhatItCannotStartFrom) {
  Wrapper const config = box(configFactory("relay"));
  // An empty key is reported by the name of the key that was expected, a key of the wrong type by
  // the type that was given.
  struct {
    Wrapper wrapper;
    Zel::AttributeId id;
    Wrapper key;
    char const* failure;
  } const cases[] = {
      {config, 258, {}, "type: name"},
      {box(statusFactory("status")), 258, {}, "type: intfId"},
      {box(clientContextFactory("clients")), 258, {}, "type: chaddr"},
      {box(Legacy::configFactory("old")), 259, {}, "type: zel_index"},
      {config, 258, box(server(1)), "type: VrfIpPair"},
      {config, 262, name("a"), "iteration: serviceAclTypeVrfMap"},
      {config, 300, name("a"), "attribute: Config has no attribute 300"},
      {box(server(1)), 2, {}, "iteration: vrfName"},
  };
  for (auto const& c : cases) {
    EXPECT_EQ(failureOf([&] { c.wrapper->attributeIteratorKeyConst(c.id, c.key); }), c.failure);
  }
  EXPECT_EQ(failureOf([&] { config->attributeIteratorConst(260); }), "iteration: alwaysOn");
}

}  // namespace
