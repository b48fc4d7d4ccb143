// Sets and collections.
#include "tests/model/Probe.h"

namespace Ip::Helper::DhcpRelay {
namespace {

using namespace Support;

// The operations of one set or collection. `Result` is what a lookup gives; `Flag` is a set's bool.
template <class X, class Arg, class Map, class Result, class Inserted, class... Flag>
struct Operations {
  // The tests below fill these fields by position. Overloads such as `&X::serverIp`, passed for
  // both `all` and `get`, are told apart only by the type of the field.
  Zel::AttributeId id;
  std::string name;
  Map const& (X::*all)() const;
  Result (X::*get)(Arg) const;
  Inserted (X::*insert)(Arg, Flag...);
  Zel::Ptr<typename Map::MemberType> (X::*insertQuietly)(Arg, Flag...);
  Result (X::*del)(Arg);
  Result (X::*delAt)(typename Map::Iterator&);
  void (X::*delAll)();
  void (X::*notify)(Arg);
  // `checkKeyed` uses the first key alone and then inserts the three together, so they must
  // differ; the checks that follow it use the second.
  std::array<std::remove_cvref_t<Arg>, 3> keys;
};

// Lookup and removal both give the member's bool, so false can mean a false flag as well as an
// absent key.
template <class X, class Arg>
using Set = Operations<X, Arg, Schema::SetOf<std::remove_cvref_t<Arg>>, bool, void, bool>;

template <class X, class Arg, class M>
using Collection = Operations<X, Arg, Schema::CollectionOf<M, std::remove_cvref_t<Arg>>,
                              Zel::Ptr<M>, Zel::ValidPtr<M>>;

// What sets and collections have in common.
template <class X, class Ops, class... Flag>
void checkKeyed(Ops const& ops, Flag... flag) {
  Probe<X> probe;
  X& owner = *probe.entity;
  auto const& map = (owner.*ops.all)();
  auto const& key = ops.keys[0];
  Calls const call{keyedCall(ops.name, key)};
  EXPECT_EQ(owner.attributeString(ops.id), ops.name);
  EXPECT_FALSE((owner.*ops.get)(key));
  // One touch is for taking the whole map and one for the lookup that found nothing. Later uses of
  // the `map` reference count none, so it can be inspected freely.
  EXPECT_EQ(probe.effects(), touched(2));

  // The map is empty, so this iterator stands on no member. Deletion by key, by iterator and of
  // everything must pass without effect, which the `nothing()` below confirms.
  auto end = map.begin();
  EXPECT_FALSE((owner.*ops.del)(key));
  EXPECT_FALSE((owner.*ops.delAt)(end));
  (owner.*ops.delAll)();
  auto const member = (owner.*ops.insertQuietly)(key, flag...);
  EXPECT_THROW((owner.*ops.insertQuietly)(key, flag...), Zel::NameInUseException);
  EXPECT_EQ(map[key], member.ptr());
  EXPECT_EQ(map.size(), 1U);
  EXPECT_EQ(probe.effects(), nothing());

  (owner.*ops.notify)(key);
  EXPECT_EQ(probe.effects(), changed(0, call));
  probe.expectExceptionId(ops.id, [&] { (owner.*ops.notify)(key); });

  auto it = map.begin();
  // For a set this result is the stored flag, which is why `checkSet` passes true.
  EXPECT_TRUE((owner.*ops.delAt)(it));
  EXPECT_FALSE((owner.*ops.delAt)(it)) << "the iterator still stands on the removed member";
  EXPECT_EQ(probe.effects(), changed(1, call));

  // Each reactor call sees its own change made, and no later one.
  std::vector<std::uint32_t> sizes;
  // The size is read through the reference taken earlier; calling the getter here would add a
  // touch and break the `changed` expectations.
  probe.recorder->action = [&] { sizes.push_back(map.size()); };
  for (auto const& each : ops.keys) {
    (owner.*ops.insert)(each, flag...);
    EXPECT_EQ(probe.effects(), changed(1, {keyedCall(ops.name, each)}));
  }
  Calls inOrder;
  for (auto const& each : map) inOrder.push_back(keyedCall(ops.name, each.fwkKey()));
  (owner.*ops.delAll)();
  EXPECT_EQ(probe.effects(), changed(3, inOrder));
  // The insertions give 1, 2, 3. `delAll` then gives 2, 1, 0: it takes out one member and makes
  // its call before it goes on to the next, rather than emptying the map first.
  EXPECT_THAT(sizes, testing::ElementsAre(1, 2, 3, 2, 1, 0));
}

template <class X, class Arg>
void checkSet(Set<X, Arg> const& ops) {
  SCOPED_TRACE(std::string(X::Attr::typeName) + "::" + ops.name);
  checkKeyed<X>(ops, true);

  Probe<X> probe;
  X& owner = *probe.entity;
  auto const& key = ops.keys[1];
  std::string const call = keyedCall(ops.name, key);
  // With flag false the writes are true, false, false: the first adds the member, the second
  // alters it, the third repeats the value and does nothing. That makes two changes and two calls.
  for (bool const flag : {false, true}) {
    (owner.*ops.insert)(key, !flag);
    (owner.*ops.insert)(key, flag);
    (owner.*ops.insert)(key, flag);
    EXPECT_EQ(probe.effects(), changed(2, {call, call}));
    EXPECT_EQ((owner.*ops.get)(key), flag);
    EXPECT_EQ(probe.effects(), touched(1));
    // For flag false the result is the same as for an absent key, so only the change and the call
    // prove that a member went.
    EXPECT_EQ((owner.*ops.del)(key), flag);
    EXPECT_EQ(probe.effects(), changed(1, {call}));
  }
  EXPECT_FALSE((owner.*ops.insertQuietly)(key, false)->value());
}

template <class X, class Arg, class M>
void checkCollection(Collection<X, Arg, M> const& ops) {
  SCOPED_TRACE(std::string(X::Attr::typeName) + "::" + ops.name);
  checkKeyed<X>(ops);

  Probe<X> probe;
  X& owner = *probe.entity;
  auto const& key = ops.keys[1];
  Zel::Ptr<M> const member = (owner.*ops.insert)(key);
  EXPECT_EQ(probe.effects(), changed(1, {keyedCall(ops.name, key)}));
  EXPECT_EQ(member->fwkKey(), key);
  EXPECT_EQ(member->parent(), probe.entity);
  EXPECT_EQ((owner.*ops.insert)(key), member);
  // Inserting a key that is present still counts a change, but calls no reactor.
  EXPECT_EQ(probe.effects(), changed(1));
  EXPECT_EQ((owner.*ops.get)(key), member);
  EXPECT_EQ(probe.effects(), touched(1));

  // By the time the reactor hears of the removal, the member has already lost its parent.
  probe.recorder->action = [&] { EXPECT_FALSE(member->parent()); };
  EXPECT_EQ((owner.*ops.del)(key), member);
  EXPECT_EQ(probe.effects(), changed(1, {keyedCall(ops.name, key)}));
  // The removed member keeps the attribute's id though it has no parent, and the one reference
  // left is the local `member`.
  EXPECT_EQ(member->parentAttrId(), ops.id);
  EXPECT_EQ(member->references(), 1U);
}

template <class Key>
std::array<Key, 3> keys(char const* a, char const* b, char const* c) {
  return {Key(a), Key(b), Key(c)};
}

// As the server pairs share one hash, they can only stay three separate members if the set
// compares the keys themselves.
TEST(Set, EveryOneOfTheRelayModel) {
  using X = IntfConfig;
  // These three have the same hash.
  std::array<VrfIpPair, 3> const servers{{{"red", Plix::IpGenAddr("0.0.0.0")},
                                          {"red", Plix::IpGenAddr("::")},
                                          {"red", Plix::IpGenAddr()}}};
  std::array<VrfHostnamePair, 3> const hosts{{{"red", "a"}, {"red", "b"}, {}}};
  checkSet<X, VrfIpPair const&>({258, "serverIp", &X::serverIp, &X::serverIp, &X::serverIpIs,
                                 &X::newServerIp, &X::serverIpDel, &X::serverIpDel,
                                 &X::serverIpDelAll, &X::serverIpNotify, servers});
  checkSet<X, Plix::Ip6Addr const&>({259, "serverIp6", &X::serverIp6, &X::serverIp6,
                                     &X::serverIp6Is, &X::newServerIp6, &X::serverIp6Del,
                                     &X::serverIp6Del, &X::serverIp6DelAll, &X::serverIp6Notify,
                                     keys<Plix::Ip6Addr>("::", "::1", "2001:db8::1")});
  checkSet<X, VrfHostnamePair const&>(
      {260, "serverHostname", &X::serverHostname, &X::serverHostname, &X::serverHostnameIs,
       &X::newServerHostname, &X::serverHostnameDel, &X::serverHostnameDel,
       &X::serverHostnameDelAll, &X::serverHostnameNotify, hosts});
}

TEST(Set, EveryOneOfTheLegacyModel) {
  using X = Legacy::Config;
  checkSet<X, Plix::IpAddr>({258, "serverIp", &X::serverIp, &X::serverIp, &X::serverIpIs,
                             &X::newServerIp, &X::serverIpDel, &X::serverIpDel, &X::serverIpDelAll,
                             &X::serverIpNotify,
                             keys<Plix::IpAddr>("0.0.0.0", "10.0.0.1", "10.0.0.2")});
  checkSet<X, Zel::String8>({259, "serverIntf", &X::serverIntf, &X::serverIntf, &X::serverIntfIs,
                             &X::newServerIntf, &X::serverIntfDel, &X::serverIntfDel,
                             &X::serverIntfDelAll, &X::serverIntfNotify,
                             keys<Zel::String8>("", "eth0", "eth1")});
}

template <class X, class Key, class M>
void checkIntfConfig(Zel::AttributeId id) {
  checkCollection<X, Key, M>({id, "intfConfig", &X::intfConfig, &X::intfConfig, &X::intfConfigIs,
                              &X::newIntfConfig, &X::intfConfigDel, &X::intfConfigDel,
                              &X::intfConfigDelAll, &X::intfConfigNotify,
                              keys<Key>("", "eth0", "eth1")});
}

TEST(Collection, EveryOne) {
  checkIntfConfig<Config, Zel::Name, IntfConfig>(258);
  checkIntfConfig<CounterConfig, Plix::IntfId, IntfCounterConfig>(258);
  checkIntfConfig<Legacy::Config, Zel::Name, Legacy::IntfConfig>(260);

  using S = Status;
  checkCollection<S, Plix::IntfId, IntfStatus>(
      {258, "intfStatus", &S::intfStatus, &S::intfStatus, &S::intfStatusIs, &S::newIntfStatus,
       &S::intfStatusDel, &S::intfStatusDel, &S::intfStatusDelAll, &S::intfStatusNotify,
       keys<Plix::IntfId>("", "eth0", "eth1")});

  using C = ClientContext;
  checkCollection<C, Plix::EthAddr const&, CrossVrfClientBinding>(
      {258, "crossVrfClientBinding", &C::crossVrfClientBinding, &C::crossVrfClientBinding,
       &C::crossVrfClientBindingIs, &C::newCrossVrfClientBinding, &C::crossVrfClientBindingDel,
       &C::crossVrfClientBindingDel, &C::crossVrfClientBindingDelAll,
       &C::crossVrfClientBindingNotify,
       keys<Plix::EthAddr>("00:00:00:00:00:00", "02:00:00:00:00:01", "02:00:00:00:00:02")});
}

Zel::Name port(int number) { return Zel::format("eth%d", number); }

TEST(Collection, DelAllRemovesEachMemberOnceWhileAReactorRemovesOthers) {
  Probe<Config> probe;
  Config& config = *probe.entity;
  for (int i = 0; i < 300; ++i) config.intfConfigIs(port(i));
  Calls const everyMember = probe.effects().calls;

  int calls = 0;
  probe.recorder->action = [&] {
    // Removals made here are nested calls that also advance `calls`: call 3 removes another
    // member, which makes call 4, so the nesting stops after one level. At call 300 nothing is
    // left, and the test for empty keeps `begin()` from being dereferenced.
    if (++calls % 3 == 0 && !config.intfConfig().empty()) {
      config.intfConfigDel(config.intfConfig().begin()->name());
    }
  };
  config.intfConfigDelAll();
  // The order is left open because the nested removals choose their own member; there must still
  // be exactly one call for each.
  EXPECT_THAT(probe.effects().calls, testing::UnorderedElementsAreArray(everyMember));
  EXPECT_TRUE(config.intfConfig().empty());
}

TEST(Collection, DelAllEndsEvenIfAReactorPutsTheMemberBack) {
  Probe<Config> probe;
  probe.entity->intfConfigIs("eth0");
  probe.recorder->action = [&] { probe.entity->intfConfigIs("eth0"); };
  probe.entity->intfConfigDelAll();
  // The insertion above is the first call, the deletion the second and the reinsertion the third.
  // The reactor then inserts once more, but the member is there, so no further call follows.
  EXPECT_EQ(probe.effects().calls, Calls(3, "intfConfig eth0"));
  EXPECT_TRUE(probe.entity->intfConfig("eth0"));
}

TEST(Collection, AMemberThatAReactorRemovesAtOnceIsStillReturned) {
  Probe<Config> probe;
  // The reactor also runs for its own removal; that second `intfConfigDel` finds nothing, which
  // ends the nesting.
  probe.recorder->action = [&] { probe.entity->intfConfigDel("eth0"); };
  auto const member = probe.entity->intfConfigIs("eth0");
  EXPECT_EQ(member->name(), "eth0");
  EXPECT_FALSE(member->parent());
}

TEST(Set, AKeyMayBelongToTheMemberThatItRemoves) {
  Probe<IntfConfig> probe;
  VrfHostnamePair const server("red", "dhcp");
  probe.entity->newServerHostname(server, true);
  // This reference points into the member that the deletion releases, so the set must not depend
  // on it afterwards. The expected call is built from `server` for the same reason.
  VrfHostnamePair const& ownKey = probe.entity->serverHostname().begin()->key();
  EXPECT_TRUE(probe.entity->serverHostnameDel(ownKey));
  EXPECT_EQ(probe.effects().calls, Calls{keyedCall("serverHostname", server)});
}

}  // namespace
}  // namespace Ip::Helper::DhcpRelay
