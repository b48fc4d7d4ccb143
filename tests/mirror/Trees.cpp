/*
 * Builds entity trees, changes them at random and compares them. One dispatcher finds the exact
 * class of an entity and passes it to a visitor, which applies a random mutator, collects the
 * entities owned, or turns the values into text. A change to a tree first lists the root and what
 * it owns, then picks one of them. A comparison flattens each tree into a sorted map from path and
 * attribute to text and reports the first entry where the two maps part. Random choices come from
 * the generator that the caller passes in.
 */
#include "Trees.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>

#include "Zel/registry/ZelType.h"

namespace Trees {
namespace {

namespace Legacy = Ip::Dhcp::Relay;
using namespace Ip::Helper::DhcpRelay;

template <class... X, class Visitor>
bool visitAs(Zel::Entity& entity, Visitor& visitor) {
  // The fold stops at the first class that matches, and the comma turns the visitor's void result
  // into true. typeid compares exact types, so an object of a class derived from a listed one
  // would match nothing and give false.
  return ((typeid(entity) == typeid(X) && (visitor(static_cast<X&>(entity)), true)) || ...);
}

/// Passes over the two ACL classes, which have no attributes.
template <class Visitor>
void visit(Zel::Entity& entity, Visitor& visitor) {
  // The result is dropped, so a class missing from this list is neither changed nor searched for
  // members, and only its path and type name are compared. A new entity class has to be added
  // here.
  visitAs<Config, IntfConfig, CounterConfig, IntfCounterConfig, Status, IntfStatus, ClientContext,
          CrossVrfClientBinding, Legacy::Config, Legacy::IntfConfig>(entity, visitor);
}

// Holds references to the generator and the shape, so both must outlive it.
class Changer {
 public:
  Changer(Random& random, Shape const& shape) : random_(random), shape_(shape) {}

  void operator()(Config& e) {
    oneOf([&] { e.circuitIdOptOnIs(flag()); }, [&] { e.alwaysOnIs(flag()); },
          [&] { e.smartRelayGlobalIs(flag()); }, [&] { e.serviceAclTypeVrfMapIs(text(upTo(2))); },
          [&] { e.serviceAclTypeVrfMapDel(); }, [&] { changeInterfaces(e, text(key())); });
  }

  void operator()(IntfConfig& e) {
    bool const on = flag();
    // Drawn once for all the lambdas below, so that removing and adding again within one change
    // concern the same member.
    std::size_t const k = key();
    // With the default four keys, key 2 gives the longest hostname and key 3 the longest VRF name,
    // so both extremes turn up.
    VrfHostnamePair const host(vrf(k), k == 2 ? std::string(shape_.longestString, 'h') : text(k));
    oneOf([&] { e.circuitIdIs(anyText()); },
          [&] {
            e.smartRelayIs(random_.oneOf({srDefault, srOn, srOff, SmartRelayEnabled{77}}));
          },
          [&] {
            keyed([&] { e.serverIpIs(server(k), on); }, [&] { e.serverIpDel(server(k)); },
                  [&] { e.serverIpNotify(server(k)); }, [&] { e.serverIpDelAll(); });
          },
          [&] {
            auto const ip = address<Plix::Ip6Addr>(k);
            keyed([&] { e.serverIp6Is(ip, on); }, [&] { e.serverIp6Del(ip); },
                  [&] { e.serverIp6Notify(ip); }, [&] { e.serverIp6DelAll(); });
          },
          [&] {
            keyed([&] { e.serverHostnameIs(host, on); }, [&] { e.serverHostnameDel(host); },
                  [&] { e.serverHostnameNotify(host); }, [&] { e.serverHostnameDelAll(); });
          });
  }

  void operator()(CounterConfig& e) {
    oneOf([&] { e.resetAllCountersTriggerIs(byte()); },
          [&] { e.resetAllCountersTriggerInc(byte()); },
          [&] { e.counterUpdateRequestTimeIs(seconds()); },
          [&] { changeInterfaces(e, Plix::IntfId(text(key()))); });
  }

  void operator()(IntfCounterConfig& e) {
    oneOf([&] { e.resetCountersTriggerIs(byte()); }, [&] { e.resetCountersTriggerInc(byte()); });
  }

  void operator()(Status& e) {
    Plix::IntfId const id(text(key()));
    auto const totals = [&] {
      oneOf(
          [&] { e.totalRequestsReceivedIs(count()); }, [&] { e.totalRequestsReceivedInc(count()); },
          [&] { e.totalRequestsForwardedIs(count()); },
          [&] { e.totalRequestsForwardedInc(count()); }, [&] { e.totalRequestsDroppedIs(count()); },
          [&] { e.totalRequestsDroppedInc(count()); }, [&] { e.totalRepliesReceivedIs(count()); },
          [&] { e.totalRepliesReceivedInc(count()); }, [&] { e.totalRepliesForwardedIs(count()); },
          [&] { e.totalRepliesForwardedInc(count()); }, [&] { e.totalRepliesDroppedIs(count()); },
          [&] { e.totalRepliesDroppedInc(count()); });
    };
    auto const interfaces = [&] {
      keyed([&] { e.intfStatusIs(id); }, [&] { e.intfStatusDel(id); },
            [&] { e.intfStatusNotify(id); }, [&] { e.intfStatusDelAll(); });
    };
    auto const others = [&] {
      oneOf([&] { e.runControlIs(flag()); }, [&] { e.lastResetAllTimeIs(seconds()); },
            [&] { e.counterUpdateTimeIs(seconds()); }, [&] { e.numSmartRelayedHostsIs(byte()); },
            [&] { e.numSmartRelayedHostsInc(byte()); }, [&] { e.numSmartRelayedHostsDec(byte()); },
            [&] { e.aclStatusServiceIs(text(upTo(2))); }, [&] { e.aclStatusServiceDel(); });
    };
    // Grouped so that the interfaces get a third of the changes. In one flat list of these 21
    // actions they would get 1/21, whereas now a single mutator of a total gets 1/36.
    oneOf(totals, interfaces, others);
  }

  void operator()(IntfStatus& e) {
    oneOf([&] { e.lastResetTimeIs(seconds()); }, [&] { e.requestsReceivedIs(count()); },
          [&] { e.requestsReceivedInc(count()); }, [&] { e.requestsDroppedIs(count()); },
          [&] { e.requestsDroppedInc(count()); }, [&] { e.repliesForwardedIs(count()); },
          [&] { e.repliesForwardedInc(count()); });
  }

  void operator()(ClientContext& e) {
    auto const mac = address<Plix::EthAddr>(key());
    keyed([&] { e.crossVrfClientBindingIs(mac); }, [&] { e.crossVrfClientBindingDel(mac); },
          [&] { e.crossVrfClientBindingNotify(mac); }, [&] { e.crossVrfClientBindingDelAll(); });
  }

  void operator()(CrossVrfClientBinding& e) {
    VrfIpPair const pair = server(upTo(50));
    oneOf([&] { e.ingressVrfIpIs(pair); }, [&] { e.egressVrfIpIs(pair); },
          [&] { e.serverVrfIpIs(pair); });
  }

  void operator()(Legacy::Config& e) {
    bool const on = flag();
    std::string const name = text(key());
    auto const ip = address<Plix::IpAddr>(key());
    oneOf([&] { e.logVerboseIs(on); }, [&] { changeInterfaces(e, name); },
          [&] {
            keyed([&] { e.serverIpIs(ip, on); }, [&] { e.serverIpDel(ip); },
                  [&] { e.serverIpNotify(ip); }, [&] { e.serverIpDelAll(); });
          },
          [&] {
            keyed([&] { e.serverIntfIs(name, on); }, [&] { e.serverIntfDel(name); },
                  [&] { e.serverIntfNotify(name); }, [&] { e.serverIntfDelAll(); });
          });
  }

  void operator()(Legacy::IntfConfig& e) {
    oneOf([&] { e.clientAllowedIs(flag()); }, [&] { e.serverAllowedIs(flag()); },
          [&] { e.circuitIdIs(anyText()); });
  }

 private:
  template <class... Action>
  void oneOf(Action const&... action) {
    // Counts down to the chosen action. With chosen = 1 of three, the first test sees 1, the
    // second sees 0 and runs its action, and the decrement then wraps to the largest size_t, so
    // that no later action runs. The cast to void lets the actions return different types.
    std::size_t chosen = random_.below(sizeof...(action));
    ((chosen-- == 0 ? void(action()) : void()), ...);
  }

  // Adds more often than it removes, so that sets and collections fill up.
  void keyed(auto const& add, auto const& remove, auto const& notify, auto const& removeAll) {
    if (random_.oneIn(40)) return removeAll();
    // Deletes and recreates the same key with nothing in between, so a replica has to tell the new
    // member from the old one.
    auto const remake = [&] {
      remove();
      add();
    };
    // Of eight equal chances four add, one remakes, two remove and one only notifies.
    oneOf(add, add, add, add, remake, remove, remove, notify);
  }

  void changeInterfaces(auto& e, auto const& id) {
    keyed([&] { e.intfConfigIs(id); }, [&] { e.intfConfigDel(id); },
          [&] { e.intfConfigNotify(id); }, [&] { e.intfConfigDelAll(); });
  }

  std::size_t upTo(std::size_t most) { return random_.below(most + 1); }
  // Both bounds must be at least 1, since below() takes a remainder; `shape_.keys` may therefore
  // not be zero.
  std::size_t key() { return random_.below(shape_.keys); }
  bool flag() { return random_.oneIn(2); }
  unsigned char byte() { return static_cast<unsigned char>(count()); }
  // The list is built before the choice is made, so each call draws twice from the generator, even
  // if a constant wins.
  unsigned long long count() { return random_.oneOf<std::uint64_t>({0, 1, ~0ULL, random_.bits()}); }
  double seconds() {
    return random_.oneOf({0.0, 1.5, HUGE_VAL, std::nan(""), std::bit_cast<double>(random_.bits())});
  }

  std::string anyText() {
    if (random_.oneIn(3)) return text(upTo(5));
    std::string result(flag() ? shape_.longestString : random_.size(shape_.longestString), '\0');
    auto next = static_cast<unsigned>(random_.bits());
    // A small generator seeded by one draw fills the whole string. Its unsigned arithmetic wraps,
    // and the top byte is taken because the low bits of such a sequence repeat after a short
    // period.
    for (char& c : result) c = static_cast<char>((next = next * 69069 + 1) >> 24);
    return result;
  }

  static std::string text(std::size_t k) {
    using namespace std::string_literals;
    // The s suffix keeps the embedded nulls; without it both strings would end up as "a". From 6
    // on the names are "eth6", "eth7" and so forth, so different keys never share a name.
    static std::string const odd[] = {"eth0", "", "a\0b"s, "a\0c"s, "\xff'/\n", "Zürich"};
    return k < std::size(odd) ? odd[k] : "eth" + std::to_string(k);
  }
  static L3::VrfName vrf(std::size_t k) {
    return k % 7 == 3 ? std::string(L3::VrfName::maxBytes, 'v') : text(k % 3);
  }
  template <class Address>
  static Address address(std::size_t k) {
    // The cast keeps the low eight bits, so keys 256 apart give the same address.
    return Address(typename Address::Bytes{static_cast<std::uint8_t>(k)});
  }
  // An IPv4 and an IPv6 address of the same bytes have the same hash.
  static VrfIpPair server(std::size_t k) {
    if (k == 2) return {};
    // Keys 4 and 5, for example, share a VRF name and the address byte 2, but 4 is IPv6 and 5 is
    // IPv4.
    return {vrf(k / 2), k % 2 ? Plix::IpGenAddr(address<Plix::IpAddr>(k / 2))
                              : Plix::IpGenAddr(address<Plix::Ip6Addr>(k / 2))};
  }

  Random& random_;
  Shape const& shape_;
};

/// Collects the entities that one entity owns.
struct Owned {
  std::vector<EntityPtr>& all;

  void operator()(auto& e) {
    // Each test asks whether the class has such an accessor, so one body serves every class, and
    // those without members add nothing.
    if constexpr (requires { e.intfConfig(); }) addMembers(e.intfConfig());
    if constexpr (requires { e.intfStatus(); }) addMembers(e.intfStatus());
    if constexpr (requires { e.crossVrfClientBinding(); }) addMembers(e.crossVrfClientBinding());
    if constexpr (requires { e.serviceAclTypeVrfMap(); }) add(e.serviceAclTypeVrfMap());
    if constexpr (requires { e.aclStatusService(); }) add(e.aclStatusService());
  }
  void addMembers(auto const& collection) {
    for (auto& member : collection) add(&member);
  }
  void add(EntityPtr const& entity) {
    // A single child that is not attached comes as null and is skipped.
    if (entity) all.push_back(entity);
  }
};

/// The values of one entity, each as text under the name of its attribute.
struct Values {
  std::map<std::string, std::string> all;

  void operator()(Config const& e) {
    add("circuitIdOptOn", e.circuitIdOptOn());
    add("alwaysOn", e.alwaysOn());
    add("smartRelayGlobal", e.smartRelayGlobal());
  }
  void operator()(IntfConfig const& e) {
    addSet("serverIp", e.serverIp());
    addSet("serverIp6", e.serverIp6());
    addSet("serverHostname", e.serverHostname());
    add("circuitId", e.circuitId());
    add("smartRelay", e.smartRelay());
  }
  void operator()(CounterConfig const& e) {
    add("resetAllCountersTrigger", e.resetAllCountersTrigger());
    add("counterUpdateRequestTime", e.counterUpdateRequestTime());
  }
  void operator()(IntfCounterConfig const& e) {
    add("resetCountersTrigger", e.resetCountersTrigger());
  }
  void operator()(Status const& e) {
    add("runControl", e.runControl());
    add("lastResetAllTime", e.lastResetAllTime());
    add("totalRequestsReceived", e.totalRequestsReceived());
    add("totalRequestsForwarded", e.totalRequestsForwarded());
    add("totalRequestsDropped", e.totalRequestsDropped());
    add("totalRepliesReceived", e.totalRepliesReceived());
    add("totalRepliesForwarded", e.totalRepliesForwarded());
    add("totalRepliesDropped", e.totalRepliesDropped());
    add("numSmartRelayedHosts", e.numSmartRelayedHosts());
    add("counterUpdateTime", e.counterUpdateTime());
  }
  void operator()(IntfStatus const& e) {
    add("lastResetTime", e.lastResetTime());
    add("requestsReceived", e.requestsReceived());
    add("requestsDropped", e.requestsDropped());
    add("repliesForwarded", e.repliesForwarded());
  }
  // Has no values to add, but visit() instantiates the visitor for each listed class and would not
  // compile without this overload.
  void operator()(ClientContext const&) {}
  void operator()(CrossVrfClientBinding const& e) {
    add("ingressVrfIp", e.ingressVrfIp());
    add("egressVrfIp", e.egressVrfIp());
    add("serverVrfIp", e.serverVrfIp());
  }
  void operator()(Legacy::Config const& e) {
    addSet("serverIp", e.serverIp());
    addSet("serverIntf", e.serverIntf());
    add("logVerbose", e.logVerbose());
  }
  void operator()(Legacy::IntfConfig const& e) {
    add("clientAllowed", e.clientAllowed());
    add("circuitId", e.circuitId());
    add("serverAllowed", e.serverAllowed());
  }

  void add(std::string const& name, auto const& value) { all[name] = textOf(value); }
  void addSet(std::string const& name, auto const& set) {
    // Each member has an entry of its own, so a missing member and a different flag both show up
    // as differences.
    for (auto const& member : set) add(name + " " + textOf(member.key()), member.value());
  }

  template <class T>
  static std::string textOf(T const& value) {
    using Zel::valueToStrep;
    // The unqualified call finds overloads in the namespace of T as well as the one from Zel. The
    // plain overloads below win over this template for their own types.
    return valueToStrep(value).stdString();
  }
  static std::string textOf(Zel::String8 const& value) { return value.stdString(); }
  static std::string textOf(SmartRelayEnabled value) { return std::to_string(value); }
  // A mutator takes the two zeros for one value, so a replica may hold either.
  static std::string textOf(double value) { return Zel::format("%a", value + 0.0).stdString(); }
};

std::map<std::string, std::string> valuesOf(EntityPtr const& root) {
  std::map<std::string, std::string> result;
  for (EntityPtr const& entity : entitiesOf(root)) {
    std::string const path = entity->fullName().stdString();
    // The type stands under the bare path, so an entity counts in the comparison even if it has no
    // attributes.
    result[path] = entity->fwkType()->fullTypeName().stdString();
    Values values;
    visit(*entity, values);
    for (auto& [name, value] : values.all) result[path + " " + name] = std::move(value);
  }
  return result;
}

}  // namespace

std::size_t Random::size(std::size_t most) {
  // The upper bound is itself random. For `most` = 100 the bit width is 7, so the shift is 0 to 6
  // and the bound 2, 4 and so on up to 128, which min() cuts to 100. `most` must be at least 1, or
  // below() would divide by zero.
  return 1 + below(std::min(most, std::size_t{2} << below(std::bit_width(most))));
}

EntityPtr makeRoot(std::size_t type) {
  EntityPtr const roots[rootTypes] = {configFactory("config"), counterConfigFactory("counters"),
                                      statusFactory("status"), clientContextFactory("clients"),
                                      Legacy::configFactory("legacy")};
  // The index is not checked: `type` must be less than `rootTypes`. The order of the array fixes
  // the numbers that rootTypeOf() returns.
  return roots[type];
}

std::size_t rootTypeOf(Zel::String8 const& fullTypeName) {
  for (std::size_t type = 0; type < rootTypes; ++type) {
    if (makeRoot(type)->fwkType()->fullTypeName() == fullTypeName) return type;
  }
  throw std::invalid_argument("no root type");
}

std::vector<EntityPtr> entitiesOf(EntityPtr const& root) {
  std::vector<EntityPtr> all{root};
  Owned owned{all};
  // Only the root is visited, so the list goes one level below it and no deeper.
  visit(*root, owned);
  return all;
}

void change(Zel::Entity& entity, Random& random, Shape const& shape) {
  Changer changer(random, shape);
  visit(entity, changer);
}

void changeTree(EntityPtr const& root, Random& random, Shape const& shape) {
  // Favours the root, where members are added and removed, however many entities there are. With
  // three owned entities it gets 1/3 + 2/3 * 1/4, which is half of all changes.
  if (random.oneIn(3)) return change(*root, random, shape);
  // The list is complete before anything changes, and its pointers keep the chosen entity alive
  // during the change.
  std::vector<EntityPtr> const all = entitiesOf(root);
  change(*all[random.below(all.size())], random, shape);
}

std::string difference(EntityPtr const& a, EntityPtr const& b) {
  if (!a || !b) return "one of the trees is missing";
  auto const left = valuesOf(a);
  auto const right = valuesOf(b);
  // Given both ends, the search also stops where the shorter map runs out, and that side is then
  // shown as "nothing more". The maps are sorted, so the order in which a collection yields its
  // members does not matter.
  auto const [l, r] = std::mismatch(left.begin(), left.end(), right.begin(), right.end());
  if (l == left.end() && r == right.end()) return {};
  auto const show = [](auto const& it, auto const& values) -> std::string {
    if (it == values.end()) return "nothing more";
    // Names and values can be very long, so each is cut; two values that differ only after 60
    // characters look alike in the message.
    return it->first.substr(0, 200) + " = " + it->second.substr(0, 60);
  };
  return show(l, left) + ", against " + show(r, right);
}

}  // namespace Trees
