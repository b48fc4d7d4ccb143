// Every logged attribute of both models: its record, written out here byte for byte, and every
// operation that is named after it.
#include <algorithm>

#include "Zel/registry/ZelType.h"
#include "tests/attrlog/Harness.h"

namespace AttrLogTest {
namespace {

using Schema::FlowOutBase;
using Schema::KeyOf;
using Schema::OwnedBy;
using Schema::OwnerOf;

// What a table row expects on the wire. `Describe` turns it into the two records, and its later
// steps add what depends on the kind of attribute.
struct Wire {
  AttributeId id;
  // Follows the position in the table and not the id. In Status the ids 267 and 269 are
  // neighbours, and their bits are 0x400 and 0x800.
  std::uint32_t mask;  // its bit in a flow-out
  // The size that the header states, or `varies` if the header is to state none.
  std::uint32_t fixedSize;
  char const* payload;  // of a set, collection or child: the key alone
};
// Zero can play this part because no row has a fixed size of zero. The removal of a single child
// does have one, so `childNamed` writes that header itself.
constexpr std::uint32_t varies = 0;

// An attribute with its types erased, so that each test is compiled once.
struct Attribute {
  // Becomes the last part of the test's name, so it may hold just letters, digits and underscores.
  std::string label;
  Name name;
  AttributeId id = 0;
  std::uint32_t mask = 0;
  Record written;
  std::function<Ptr<Entity>()> make;
  std::function<void(Entity&)> change;
  std::function<void(Adapter&)> react;
  std::function<void(FlowOutBase&, bool)> bitIs;

  // Sets, collections and single children
  Record removal;
  // Empty for a scalar, and the tests that go on to a removal return early when it is.
  std::function<void(Entity&)> remove;

  // Sets and collections
  std::shared_ptr<void> key;
  // Calls the writer directly, without touching the entity.
  std::function<void(Adapter&)> writeRemoval;
  std::function<bool(Adapter&)> walk;
  std::function<void(FlowOutBase&)> newDirtyKey;
  std::function<void(FlowOutBase&, bool)> dirtyKeyIs;
  // Returns the flag that was stored with the key, so false means either that the key was absent
  // or that its flag was false.
  std::function<bool(FlowOutBase&)> dirtyKeyDel;
  std::function<bool(FlowOutBase&)> firstDirtyKeyDel;

  // Collections and single children
  std::function<Ptr<Entity>(Entity&)> child;
  // In this order they look up, create and detach the adapter of a child, working through the
  // adapter of its parent.
  std::function<Ptr<Adapter>(Adapter&, Entity*)> childAdapter, childAdapterIs, childAdapterDel;
};

// GoogleTest finds this by argument-dependent lookup, and `PrintToStringParamName` builds the
// test's name from what it prints.
void PrintTo(Attribute const& attribute, std::ostream* stream) { *stream << attribute.label; }

// The adapter class for the entity class that has the row R. The aliases below build on it, so a
// row's type is enough to name each class involved.
template <class R>
using Sa = AdapterOf<OwnerOf<R>>;
template <class R>
using Pending = typename Sa<R>::FlowOut;
// R cannot be deduced from this type, as it stands inside a nested name. The functions that take a
// setter get R from their row argument.
template <class R>
using BitSetter = void (Pending<R>::ZelDirtyBitSet0::*)(bool);

// An attribute of the class X. K is its key, as the named operations take it.
template <class R, class K = void>
class Describe : public Attribute {
  using X = OwnerOf<R>;
  // The casts are unchecked. They hold because the fixture passes in the entity that `make` built,
  // the adapter attached to it, and a flow-out created for that adapter.
  static X& typed(Entity& entity) { return static_cast<X&>(entity); }
  static Sa<R>& typed(Adapter& adapter) { return static_cast<Sa<R>&>(adapter); }
  static Pending<R>& typed(FlowOutBase& pending) { return static_cast<Pending<R>&>(pending); }

 public:
  Describe(R const& row, Wire const& wire, BitSetter<R> setter) : row_(row) {
    name = row.name;
    label = X::_fwkType()->fullTypeName().stdString() + "_" + name.stdString();
    // Turns "Zel::Entity_x" into "ZelEntity_x", as a colon is not allowed in a test's name.
    std::erase(label, ':');
    id = wire.id;
    mask = wire.mask;
    // Both records begin as the key or value under the first id that an end gives out. The removal
    // then gets the negative id, and a fixed size goes into `written` alone. For {259, 0x4, 1,
    // "01"} that makes `written` id 259 with a stated size of 1, and the removal id -259.
    written = removal = {{ownId(1), id}, bytes(wire.payload)};
    removal.header.attributeId = -id;
    if (wire.fixedSize != varies) {
      written.header = {ownId(1), id, MsgHeader::SizeFlag::fixed, wire.fixedSize};
    }
    // Builds the entity from a default key of whatever type `fwkKey()` returns. The `declval` is
    // never evaluated, so no entity is needed to learn that type.
    make = [] { return Zel::make<X>(std::remove_cvref_t<decltype(std::declval<X>().fwkKey())>()); };
    bitIs = [=](FlowOutBase& pending, bool on) { (typed(pending).zelDirtyBitSet0().*setter)(on); };
  }

  Describe& changesTo(typename R::Stored const& value) {
    // The row is copied into the closure. Naming `row_` inside would capture `this`, and the
    // `Describe` is a temporary that is gone once it has been copied into a plain `Attribute`.
    change = [=, row = row_](Entity& entity) { Schema::assign(typed(entity), row, value); };
    return *this;
  }

  // For reactions without an argument, which are those of scalars and single children. Keyed
  // attributes get theirs from `member`.
  Describe& reactsThrough(auto operation) {
    react = [=](Adapter& adapter) { (typed(adapter).*operation)(); };
    return *this;
  }

  // `type_identity_t` keeps the reaction out of the deduction, so its signature is settled by
  // `Passed` and the right overload is picked. `Passed` merely defaults to K because K is void for
  // an attribute without a key, and a parameter of type void would not compile if the class itself
  // spelled it out.
  template <class Key, class Writer, class Passed = K>
  Describe& member(Key const& value, std::type_identity_t<void (Sa<R>::*)(Passed)> reaction,
                   Writer writer, bool (Sa<R>::*walker)()) {
    // `doNotification` gets this as an untyped pointer, and `dirtyKeys` casts it back. The value's
    // type must therefore be exactly K without its reference and const. The shared pointer still
    // destroys it as a `Key`.
    key = std::make_shared<Key>(value);
    remove = [=, row = row_](Entity& entity) { Schema::memberDel(typed(entity), row, value); };
    react = [=](Adapter& adapter) { (typed(adapter).*reaction)(value); };
    walk = [=](Adapter& adapter) { return (typed(adapter).*walker)(); };
    // A set has no child objects, so its record ends in one more byte, 01, where a collection's
    // names just the key. The key 2001:db8::1 takes 16 bytes, so its record has 17 and its
    // removal, copied earlier, still has 16. The two kinds of writer also take different
    // arguments.
    if constexpr (Schema::SetRow<R>) {
      written.payload += bytes("01");
      change = [=, row = row_](Entity& e) { Schema::memberIs(typed(e), row, value, true); };
      writeRemoval = [=](Adapter& adapter) { (typed(adapter).*writer)(value, false, true); };
    } else {
      change = [=, row = row_](Entity& entity) { Schema::memberIs(typed(entity), row, value); };
      // Looks the child up at the time of the call, so `change` has to have run first.
      child = [=](Entity& entity) { return Ptr<Entity>(R::of(typed(entity))[value]); };
      writeRemoval = [=](Adapter& adapter) { (typed(adapter).*writer)(value, nullptr); };
    }
    return *this;
  }

  // The same name is passed for `drop` and `dropAt`, and the two spelled-out signatures choose the
  // overload by key and the one by iterator. Has to follow `member`, which sets the key that is
  // read here.
  template <class Passed = K, class Key = std::remove_cvref_t<Passed>>
  Describe& dirtyKeys(
      auto create, auto mark, std::type_identity_t<bool (Pending<R>::*)(Passed)> drop,
      std::type_identity_t<bool (Pending<R>::*)(typename FlagMap<Key>::Iterator&)> dropAt) {
    Key const value = *static_cast<Key*>(key.get());
    newDirtyKey = [=](FlowOutBase& pending) { (typed(pending).*create)(value, true); };
    dirtyKeyIs = [=](FlowOutBase& pending, bool flag) { (typed(pending).*mark)(value, flag); };
    dirtyKeyDel = [=](FlowOutBase& pending) { return (typed(pending).*drop)(value); };
    firstDirtyKeyDel = [=, row = row_](FlowOutBase& pending) {
      // With no dirty keys this is the end iterator, and the operation must accept that and return
      // false. It takes the iterator by reference, hence the variable.
      auto it = typed(pending).dirtyKeys(row).begin();
      return (typed(pending).*dropAt)(it);
    };
    return *this;
  }

  // A single child has one place, so its removal needs no key: the header says zero bytes and the
  // payload is empty. This replaces the removal that the constructor made from the name.
  Describe& childNamed(Name const& childName) {
    removal = {{ownId(1), -id, MsgHeader::SizeFlag::fixed, 0}, ""};
    change = [=, row = row_](Entity& entity) { Schema::childIs(typed(entity), row, childName); };
    remove = [row = row_](Entity& entity) { Schema::childDel(typed(entity), row); };
    child = [](Entity& entity) { return Ptr<Entity>(R::of(typed(entity))); };
    return *this;
  }

  // Announcing a child takes a tag word and eight more bytes after its key. For "eth0" the payload
  // grows from 8 bytes to 16. The removal is left as it was.
  Describe& adapters(auto find, auto create, auto detach) {
    written.header.tagWord = 151;
    written.payload += bytes("0000000000000009");
    // A null entity stays null through this cast, which the test of detaching relies on.
    auto const own = [](Entity* entity) { return static_cast<OwnedBy<R>*>(entity); };
    childAdapter = [=](Adapter& parent, Entity* c) { return (typed(parent).*find)(own(c)); };
    childAdapterIs = [=](Adapter& parent, Entity* c) {
      return (typed(parent).*create)({}, own(c), Adapter::underParent, nullptr, nullptr);
    };
    childAdapterDel = [=](Adapter& parent, Entity* c) { return (typed(parent).*detach)(own(c)); };
    return *this;
  }

 private:
  R row_;
};

// The result is cut down to its `Attribute` base on return. That loses nothing, since the closures
// hold copies of the row and the value.
template <class R>
Attribute scalar(R const& row, typename R::Stored const& value, Wire const& wire, auto reaction,
                 BitSetter<R> setter) {
  return Describe<R>(row, wire, setter).changesTo(value).reactsThrough(reaction);
}

// K comes first so that a caller can spell it out while R is still deduced from the row. It must
// match the parameter type of the named operations, including `const&`.
template <class K, class R>
Describe<R, K> keyed(R const& row, Wire const& wire, BitSetter<R> setter) {
  return {row, wire, setter};
}

// The child's name is fixed here, so the payload in each table row that uses this must be that of
// "acl": the length 3 and three letters.
template <class R>
Describe<R> single(R const& row, Wire const& wire, auto reaction, BitSetter<R> setter) {
  return Describe<R>(row, wire, setter).reactsThrough(reaction).childNamed("acl");
}

using Attributes = std::vector<Attribute>;

// The names that one class's rows use.
template <class X>
struct Of {
  using A = typename X::Attr;
  using S = AdapterOf<X>;
  using F = typename S::FlowOut;
  using B = typename F::ZelDirtyBitSet0;
};

// Eight different bytes, so that a wrong byte order or a shortened field cannot go unnoticed.
constexpr unsigned long long count = 0x0102030405060708;
constexpr char const* countBytes = "0102030405060708";
// Exact in binary. As an IEEE 754 double it has the biased exponent 0x3ff and a fraction of one
// half, which gives 3ff8 and then zeros.
constexpr double seconds = 1.5;
constexpr char const* secondsBytes = "3ff8000000000000";
// A text is written as a length of four bytes and then its characters.
constexpr char const* eth0Bytes = "00000004 'eth0'";
// A pair is the VRF's name as a text, then a byte that tells the kind of address, then the
// address: 04 and the four bytes of 10.0.0.1.
constexpr char const* serverBytes = "00000003 'red' 04 0a000001";

// The value 200 is c8 in one byte. It lies above 127, so it would not survive being treated as a
// signed byte.
struct IntfCounterConfigRows : Of<IntfCounterConfig> {
  Attributes rows = {scalar(A::resetCountersTrigger, 200, {259, 0x2, 1, "c8"},
                            &S::onResetCountersTrigger, &B::zelIsResetCountersTriggerDirtyIs)};
};

// A double takes eight bytes, yet its header states no fixed size, so its row says `varies`. The
// unsigned integers and the booleans do state theirs.
struct CounterConfigRows : Of<CounterConfig> {
  Attributes rows = {
      keyed<Plix::IntfId>(A::intfConfig, {258, 0x2, varies, eth0Bytes},
                          &B::zelIntfConfigHasSyncedIs)
          .member(Plix::IntfId("eth0"), &S::onIntfConfig, &S::zelHandleIntfConfigSerializeSing,
                  &S::zelHandleIntfConfigSerializeColl)
          .dirtyKeys(&F::newZelIsIntfConfigDirty, &F::zelIsIntfConfigDirtyIs,
                     &F::zelIsIntfConfigDirtyDel, &F::zelIsIntfConfigDirtyDel)
          .adapters(&S::intfConfigNboAttrLogAdapter, &S::intfConfigNboAttrLogAdapterIs,
                    &S::intfConfigNboAttrLogAdapterDel),
      scalar(A::resetAllCountersTrigger, 7, {259, 0x4, 1, "07"}, &S::onResetAllCountersTrigger,
             &B::zelIsResetAllCountersTriggerDirtyIs),
      scalar(A::counterUpdateRequestTime, seconds, {260, 0x8, varies, secondsBytes},
             &S::onCounterUpdateRequestTime, &B::zelIsCounterUpdateRequestTimeDirtyIs)};
};

// The keys come in three forms. The address in a pair has a byte for its kind in front, while a
// plain Ip6Addr is its 16 bytes and nothing else, and a pair with a host name is two texts. The
// enumeration is written as four bytes. No row here has child adapters.
struct IntfConfigRows : Of<IntfConfig> {
  Attributes rows = {
      keyed<VrfIpPair const&>(A::serverIp, {258, 0x2, varies, serverBytes},
                              &B::zelServerIpHasSyncedIs)
          .member(server(1), &S::onServerIp, &S::zelHandleServerIpSerializeSing,
                  &S::zelHandleServerIpSerializeColl)
          .dirtyKeys(&F::newZelIsServerIpDirty, &F::zelIsServerIpDirtyIs, &F::zelIsServerIpDirtyDel,
                     &F::zelIsServerIpDirtyDel),
      keyed<Plix::Ip6Addr const&>(A::serverIp6,
                                  {259, 0x4, varies, "20010db8 00000000 00000000 00000001"},
                                  &B::zelServerIp6HasSyncedIs)
          .member(Plix::Ip6Addr("2001:db8::1"), &S::onServerIp6,
                  &S::zelHandleServerIp6SerializeSing, &S::zelHandleServerIp6SerializeColl)
          .dirtyKeys(&F::newZelIsServerIp6Dirty, &F::zelIsServerIp6DirtyIs,
                     &F::zelIsServerIp6DirtyDel, &F::zelIsServerIp6DirtyDel),
      keyed<VrfHostnamePair const&>(A::serverHostname,
                                    {260, 0x8, varies, "00000003 'red' 00000004 'dhcp'"},
                                    &B::zelServerHostnameHasSyncedIs)
          .member(VrfHostnamePair(L3::VrfName("red"), "dhcp"), &S::onServerHostname,
                  &S::zelHandleServerHostnameSerializeSing,
                  &S::zelHandleServerHostnameSerializeColl)
          .dirtyKeys(&F::newZelIsServerHostnameDirty, &F::zelIsServerHostnameDirtyIs,
                     &F::zelIsServerHostnameDirtyDel, &F::zelIsServerHostnameDirtyDel),
      scalar(A::circuitId, "up", {261, 0x10, varies, "00000002 'up'"}, &S::onCircuitId,
             &B::zelIsCircuitIdDirtyIs),
      scalar(A::smartRelay, srOff, {262, 0x20, varies, "00000002"}, &S::onSmartRelay,
             &B::zelIsSmartRelayDirtyIs)};
};

// This `intfConfig` is keyed by a Name and the one in CounterConfig by an IntfId, but the two keys
// have the same bytes on the wire. The last row is a single child, which takes `adapters` but has
// neither a key nor dirty keys.
struct ConfigRows : Of<Config> {
  Attributes rows = {
      keyed<Name>(A::intfConfig, {258, 0x2, varies, eth0Bytes}, &B::zelIntfConfigHasSyncedIs)
          .member(Name("eth0"), &S::onIntfConfig, &S::zelHandleIntfConfigSerializeSing,
                  &S::zelHandleIntfConfigSerializeColl)
          .dirtyKeys(&F::newZelIsIntfConfigDirty, &F::zelIsIntfConfigDirtyIs,
                     &F::zelIsIntfConfigDirtyDel, &F::zelIsIntfConfigDirtyDel)
          .adapters(&S::intfConfigNboAttrLogAdapter, &S::intfConfigNboAttrLogAdapterIs,
                    &S::intfConfigNboAttrLogAdapterDel),
      scalar(A::circuitIdOptOn, true, {259, 0x4, 1, "01"}, &S::onCircuitIdOptOn,
             &B::zelIsCircuitIdOptOnDirtyIs),
      scalar(A::alwaysOn, true, {260, 0x8, 1, "01"}, &S::onAlwaysOn, &B::zelIsAlwaysOnDirtyIs),
      scalar(A::smartRelayGlobal, true, {261, 0x10, 1, "01"}, &S::onSmartRelayGlobal,
             &B::zelIsSmartRelayGlobalDirtyIs),
      single(A::serviceAclTypeVrfMap, {262, 0x20, varies, "00000003 'acl'"},
             &S::onServiceAclTypeVrfMap, &B::zelIsServiceAclTypeVrfMapDirtyIs)
          .adapters(&S::serviceAclTypeVrfMapNboAttrLogAdapter,
                    &S::serviceAclTypeVrfMapNboAttrLogAdapterIs,
                    &S::serviceAclTypeVrfMapNboAttrLogAdapterDel)};
};

// The ids start at 259 here, and the bits at 0x2 as in the other tables.
struct IntfStatusRows : Of<IntfStatus> {
  Attributes rows = {scalar(A::lastResetTime, seconds, {259, 0x2, varies, secondsBytes},
                            &S::onLastResetTime, &B::zelIsLastResetTimeDirtyIs),
                     scalar(A::requestsReceived, count, {260, 0x4, 8, countBytes},
                            &S::onRequestsReceived, &B::zelIsRequestsReceivedDirtyIs),
                     scalar(A::requestsDropped, count, {261, 0x8, 8, countBytes},
                            &S::onRequestsDropped, &B::zelIsRequestsDroppedDirtyIs),
                     scalar(A::repliesForwarded, count, {262, 0x10, 8, countBytes},
                            &S::onRepliesForwarded, &B::zelIsRepliesForwardedDirtyIs)};
};

// The id 268 is left out, and the bits go on without a gap. A new row therefore needs the next
// free bit, whatever its id is.
struct StatusRows : Of<Status> {
  Attributes rows = {
      keyed<Plix::IntfId>(A::intfStatus, {258, 0x2, varies, eth0Bytes},
                          &B::zelIntfStatusHasSyncedIs)
          .member(Plix::IntfId("eth0"), &S::onIntfStatus, &S::zelHandleIntfStatusSerializeSing,
                  &S::zelHandleIntfStatusSerializeColl)
          .dirtyKeys(&F::newZelIsIntfStatusDirty, &F::zelIsIntfStatusDirtyIs,
                     &F::zelIsIntfStatusDirtyDel, &F::zelIsIntfStatusDirtyDel)
          .adapters(&S::intfStatusNboAttrLogAdapter, &S::intfStatusNboAttrLogAdapterIs,
                    &S::intfStatusNboAttrLogAdapterDel),
      scalar(A::runControl, true, {259, 0x4, 1, "01"}, &S::onRunControl,
             &B::zelIsRunControlDirtyIs),
      scalar(A::lastResetAllTime, seconds, {260, 0x8, varies, secondsBytes}, &S::onLastResetAllTime,
             &B::zelIsLastResetAllTimeDirtyIs),
      scalar(A::totalRequestsReceived, count, {261, 0x10, 8, countBytes},
             &S::onTotalRequestsReceived, &B::zelIsTotalRequestsReceivedDirtyIs),
      scalar(A::totalRequestsForwarded, count, {262, 0x20, 8, countBytes},
             &S::onTotalRequestsForwarded, &B::zelIsTotalRequestsForwardedDirtyIs),
      scalar(A::totalRequestsDropped, count, {263, 0x40, 8, countBytes}, &S::onTotalRequestsDropped,
             &B::zelIsTotalRequestsDroppedDirtyIs),
      scalar(A::totalRepliesReceived, count, {264, 0x80, 8, countBytes}, &S::onTotalRepliesReceived,
             &B::zelIsTotalRepliesReceivedDirtyIs),
      scalar(A::totalRepliesForwarded, count, {265, 0x100, 8, countBytes},
             &S::onTotalRepliesForwarded, &B::zelIsTotalRepliesForwardedDirtyIs),
      scalar(A::totalRepliesDropped, count, {266, 0x200, 8, countBytes}, &S::onTotalRepliesDropped,
             &B::zelIsTotalRepliesDroppedDirtyIs),
      scalar(A::numSmartRelayedHosts, 0x01020304, {267, 0x400, 4, "01020304"},
             &S::onNumSmartRelayedHosts, &B::zelIsNumSmartRelayedHostsDirtyIs),
      scalar(A::counterUpdateTime, seconds, {269, 0x800, varies, secondsBytes},
             &S::onCounterUpdateTime, &B::zelIsCounterUpdateTimeDirtyIs),
      single(A::aclStatusService, {270, 0x1000, varies, "00000003 'acl'"}, &S::onAclStatusService,
             &B::zelIsAclStatusServiceDirtyIs)
          .adapters(&S::aclStatusServiceNboAttrLogAdapter, &S::aclStatusServiceNboAttrLogAdapterIs,
                    &S::aclStatusServiceNboAttrLogAdapterDel)};
};

// The two values have to stay above `rows`, because members are initialized in the order of their
// declaration and the rows copy them. Together the three rows cover the kinds of address: 04 with
// 4 bytes, 06 with 16 bytes, and 00 with none.
struct BindingRows : Of<CrossVrfClientBinding> {
  VrfIpPair overIp6{L3::VrfName(""), Plix::IpGenAddr("::2")};
  VrfIpPair noAddress{L3::VrfName("red"), {}};
  Attributes rows = {scalar(A::ingressVrfIp, server(1), {259, 0x2, varies, serverBytes},
                            &S::onIngressVrfIp, &B::zelIsIngressVrfIpDirtyIs),
                     scalar(A::egressVrfIp, overIp6,
                            {260, 0x4, varies, "00000000 06 00000000 00000000 00000000 00000002"},
                            &S::onEgressVrfIp, &B::zelIsEgressVrfIpDirtyIs),
                     scalar(A::serverVrfIp, noAddress, {261, 0x8, varies, "00000003 'red' 00"},
                            &S::onServerVrfIp, &B::zelIsServerVrfIpDirtyIs)};
};

// An Ethernet address is written as its six bytes, with no length in front.
struct ClientContextRows : Of<ClientContext> {
  Attributes rows = {
      keyed<Plix::EthAddr const&>(A::crossVrfClientBinding, {258, 0x2, varies, "020000000001"},
                                  &B::zelCrossVrfClientBindingHasSyncedIs)
          .member(Plix::EthAddr("02:00:00:00:00:01"), &S::onCrossVrfClientBinding,
                  &S::zelHandleCrossVrfClientBindingSerializeSing,
                  &S::zelHandleCrossVrfClientBindingSerializeColl)
          .dirtyKeys(&F::newZelIsCrossVrfClientBindingDirty, &F::zelIsCrossVrfClientBindingDirtyIs,
                     &F::zelIsCrossVrfClientBindingDirtyDel, &F::zelIsCrossVrfClientBindingDirtyDel)
          .adapters(&S::crossVrfClientBindingNboAttrLogAdapter,
                    &S::crossVrfClientBindingNboAttrLogAdapterIs,
                    &S::crossVrfClientBindingNboAttrLogAdapterDel)};
};

// The same attribute name can have another id in this model: `circuitId` is 259 here and 261 in
// the other IntfConfig.
struct LegacyIntfConfigRows : Of<Legacy::IntfConfig> {
  Attributes rows = {scalar(A::clientAllowed, true, {258, 0x2, 1, "01"}, &S::onClientAllowed,
                            &B::zelIsClientAllowedDirtyIs),
                     scalar(A::circuitId, "up", {259, 0x4, varies, "00000002 'up'"},
                            &S::onCircuitId, &B::zelIsCircuitIdDirtyIs),
                     scalar(A::serverAllowed, true, {260, 0x8, 1, "01"}, &S::onServerAllowed,
                            &B::zelIsServerAllowedDirtyIs)};
};

// The server address is a bare IpAddr here, so its key is four bytes without the 04 that a pair
// has. The first two rows have no children and so no `adapters`.
struct LegacyConfigRows : Of<Legacy::Config> {
  Attributes rows = {
      keyed<Plix::IpAddr>(A::serverIp, {258, 0x2, varies, "0a000001"}, &B::zelServerIpHasSyncedIs)
          .member(address(1), &S::onServerIp, &S::zelHandleServerIpSerializeSing,
                  &S::zelHandleServerIpSerializeColl)
          .dirtyKeys(&F::newZelIsServerIpDirty, &F::zelIsServerIpDirtyIs, &F::zelIsServerIpDirtyDel,
                     &F::zelIsServerIpDirtyDel),
      keyed<String8>(A::serverIntf, {259, 0x4, varies, eth0Bytes}, &B::zelServerIntfHasSyncedIs)
          .member(String8("eth0"), &S::onServerIntf, &S::zelHandleServerIntfSerializeSing,
                  &S::zelHandleServerIntfSerializeColl)
          .dirtyKeys(&F::newZelIsServerIntfDirty, &F::zelIsServerIntfDirtyIs,
                     &F::zelIsServerIntfDirtyDel, &F::zelIsServerIntfDirtyDel),
      keyed<Name>(A::intfConfig, {260, 0x8, varies, eth0Bytes}, &B::zelIntfConfigHasSyncedIs)
          .member(Name("eth0"), &S::onIntfConfig, &S::zelHandleIntfConfigSerializeSing,
                  &S::zelHandleIntfConfigSerializeColl)
          .dirtyKeys(&F::newZelIsIntfConfigDirty, &F::zelIsIntfConfigDirtyIs,
                     &F::zelIsIntfConfigDirtyDel, &F::zelIsIntfConfigDirtyDel)
          .adapters(&S::intfConfigNboAttrLogAdapter, &S::intfConfigNboAttrLogAdapterIs,
                    &S::intfConfigNboAttrLogAdapterDel),
      scalar(A::logVerbose, true, {261, 0x10, 1, "01"}, &S::onLogVerbose,
             &B::zelIsLogVerboseDirtyIs)};
};

// Those that have the given operation.
template <class Operation>
Attributes attributesWith(Operation Attribute::*operation) {
  Attributes all;
  // This list is the one place that brings the tables together, so a class whose rows are not
  // named here is not tested at all.
  for (Attributes const& rows :
       {IntfCounterConfigRows().rows, CounterConfigRows().rows, IntfConfigRows().rows,
        ConfigRows().rows, IntfStatusRows().rows, StatusRows().rows, BindingRows().rows,
        ClientContextRows().rows, LegacyIntfConfigRows().rows, LegacyConfigRows().rows}) {
    // An operation counts as present if its `std::function` is not empty. A step left out of a
    // row's chain thus does not fail, but silently drops the row from the suites that select by
    // it.
    std::ranges::copy_if(rows, std::back_inserter(all),
                         [&](auto& row) { return !!(row.*operation); });
  }
  return all;
}

// GoogleTest builds a new fixture for each test, so the entity's adapter is the first on its end
// and has the id that the expected records carry. The attribute itself is shared between the tests
// and must not be changed.
class EveryAttribute : public testing::TestWithParam<Attribute> {
 protected:
  /// Leaves out what a child's own adapter sends.
  Records drained() { return only(ownId(1), end->drain()); }
  // Creates a flow-out with nothing pending in it, as if output had been held back. The tests set
  // bits or keys on it and then let `drained()` send them. They don't touch the reference after
  // that, as the flow-out may be finished by then.
  FlowOutBase& newFlowOut() {
    return static_cast<FlowOutBase&>(*end->createFlowOut(adapter, {}, false, FlowOut::nothing));
  }

  Attribute const& attribute = GetParam();
  Records const written = {attribute.written};
  Records const removal = {attribute.removal};
  Ptr<Entity> const entity = attribute.make();
  Ptr<End> const end = make<End>();
  // Declared last because it is made from `end` and `entity`. Being attached before a test changes
  // the entity, it sees the change as it happens.
  Ptr<Adapter> const adapter = end->attach(entity);
};
// Adds nothing but a name of its own, by which the suite can be given fewer attributes.
class EveryKeyed : public EveryAttribute {};
class EveryOwner : public EveryAttribute {};

TEST_P(EveryAttribute, AChangeItsReactionAndItsIdAllWriteItsRecord) {
  attribute.change(*entity);
  EXPECT_EQ(end->take(), written);
  attribute.react(*adapter);
  EXPECT_EQ(end->take(), written);
  // The key is null for a scalar or a single child, whose reactions need none.
  adapter->doNotification(attribute.id, attribute.key.get());
  EXPECT_EQ(end->take(), written);
  // The sign means nothing for a key, and is no attribute's otherwise.
  adapter->doNotification(-attribute.id, attribute.key.get());
  EXPECT_EQ(end->take(), attribute.key ? written : Records{});
  // The log was open throughout, so each record went out directly and no flow-out was left behind.
  EXPECT_FALSE(adapter->flowOut());

  if (!attribute.remove) return;
  attribute.remove(*entity);
  EXPECT_EQ(end->take(), removal);
}

// The entity has two adapters: `receiver` applies what comes from upstream, and `adapter` writes
// to `end`. Each record is received twice. The first time it changes the entity and is passed on,
// and the second time it changes nothing, so nothing may be sent.
TEST_P(EveryAttribute, ItsRecordIsAppliedWithoutEchoAndPassedOnToOtherLogs) {
  auto const upstream = make<End>(Out::defaultCapacity, Side::accepting);
  auto const receiver = upstream->attach(entity);
  auto const receive = [&](Record received) {
    // The expected records carry the id used on `end`. Upstream knows the same entity by the id of
    // its own adapter.
    received.header.entityId = receiver->entityId();
    upstream->feed({received});
    EXPECT_THAT(upstream->drain(), IsEmpty());
    EXPECT_FALSE(receiver->flag(Flag::isActive));
  };

  receive(attribute.written);
  // A new child may have an adapter on `end` too, so its records are filtered out before the
  // comparison.
  EXPECT_EQ(drained(), written);
  receive(attribute.written);
  EXPECT_THAT(drained(), IsEmpty());

  if (!attribute.remove) return;
  receive(attribute.removal);
  EXPECT_EQ(drained(), removal);
  receive(attribute.removal);
  EXPECT_THAT(drained(), IsEmpty());
}

// Handing a record straight to the adapter does not apply it. The entity keeps its state and the
// adapter writes that state out, as if to correct the sender.
TEST_P(EveryAttribute, ARecordHandedInIsAnsweredWithTheEntitysOwnState) {
  auto const answer = [&](Record const& received) {
    adapter->handleAttrDeserialization(received.header.attributeId, {},
                                       static_cast<unsigned>(received.payload.size()),
                                       inputOf(received));
    return end->take();
  };
  attribute.react(*adapter);
  Records const untouched = end->take();
  // Guards the next expectation. If the default state looked like the record handed in, an adapter
  // that wrongly applied it would give the same answer.
  EXPECT_NE(untouched, written);
  EXPECT_EQ(answer(attribute.written), untouched);

  if (!attribute.remove) return;
  attribute.change(*entity);
  end->take();
  // The entity still has the member or child, so a claim that it is gone is answered by announcing
  // it again.
  EXPECT_EQ(answer(attribute.removal), written);
}

// While the log is shut, the change is kept in a flow-out and the adapter gives up direct output.
// Once the log is open, the flow-out sends the record a single time and disappears, and direct
// output comes back.
TEST_P(EveryAttribute, AChangeOnAShutLogWaitsAndIsSentOnce) {
  end->out()->isOpenIs(false);
  attribute.change(*entity);
  EXPECT_THAT(drained(), IsEmpty());
  ASSERT_TRUE(adapter->flowOut());
  EXPECT_EQ(adapter->flowOut()->attrId(), attribute.id);
  EXPECT_FALSE(adapter->flag(Flag::directOutput));

  end->out()->isOpenIs(true);
  EXPECT_EQ(drained(), written);
  EXPECT_EQ(end->flowOutCount(), 0U);
  EXPECT_TRUE(adapter->flag(Flag::directOutput));
}

TEST_P(EveryAttribute, ItsSetterMovesItsBitAndThePassSendsItAlone) {
  attribute.change(*entity);
  // Sends the record of the change itself, so that the bit alone accounts for what is written
  // later.
  end->drain();
  FlowOutBase& pending = newFlowOut();
  EXPECT_FALSE(pending.hasDirtyAttributes());
  std::uint32_t const idle = pending.bits();
  bool const whenPending = !attribute.key;  // a set's or collection's bit says "has synced"

  attribute.bitIs(pending, whenPending);
  // The exclusive or covers both directions. For a scalar with the mask 0x4 the bit is clear when
  // idle and gets set. For a collection with the mask 0x2 it is set when idle and gets cleared.
  EXPECT_EQ(pending.bits(), idle ^ attribute.mask);
  EXPECT_TRUE(pending.hasDirtyAttributes());
  attribute.bitIs(pending, !whenPending);
  EXPECT_EQ(pending.bits(), idle);

  attribute.bitIs(pending, whenPending);
  // A set or collection is sent again as a whole between two markers, so that the receiver can
  // drop the keys that were not mentioned. A scalar or single child needs just its record.
  Records const resent = {marker(ownId(1), attribute.id, Marker::begin), attribute.written,
                          marker(ownId(1), attribute.id, Marker::end)};
  EXPECT_EQ(drained(), attribute.key ? resent : written);
}

// The reaction must be refused before anything reaches the log. The message has to give the
// attribute's name followed by the path of the entity.
TEST_P(EveryAttribute, TheReadOnlyErrorNamesIt) {
  adapter->flagIs(Flag::readOnlyLocal, true);
  EXPECT_THAT([&] { attribute.react(*adapter); },
              ThrowsMessage<ReadOnlyException>(HasSubstr(attribute.name.stdString() + " of /")));
  EXPECT_THAT(drained(), IsEmpty());
}

TEST_P(EveryKeyed, ItsWalkAndItsMemberWriterWriteItsRecords) {
  attribute.change(*entity);
  end->take();
  EXPECT_TRUE(attribute.walk(*adapter));
  EXPECT_EQ(end->take(), written);
  // The entity still has the member at this point. The writer goes by its arguments and writes the
  // removal all the same.
  attribute.writeRemoval(*adapter);
  EXPECT_EQ(end->take(), removal);
}

TEST_P(EveryKeyed, ItsDirtyKeysAreKeptAndReplayed) {
  FlowOutBase& pending = newFlowOut();
  EXPECT_FALSE(attribute.dirtyKeyDel(pending));
  EXPECT_FALSE(attribute.firstDirtyKeyDel(pending));

  // A key whose flag is false is as pending as any other. Deleting it returns that flag, and it is
  // the next expectation that shows the key to be gone.
  attribute.dirtyKeyIs(pending, false);
  EXPECT_TRUE(pending.hasDirtyAttributes());
  EXPECT_FALSE(attribute.dirtyKeyDel(pending));
  EXPECT_FALSE(pending.hasDirtyAttributes());

  attribute.dirtyKeyIs(pending, false);
  // Setting the flag again changes the entry and adds no second one, so a single deletion leaves
  // the flow-out with nothing pending.
  attribute.dirtyKeyIs(pending, true);
  EXPECT_TRUE(attribute.firstDirtyKeyDel(pending));
  EXPECT_FALSE(pending.hasDirtyAttributes());

  attribute.newDirtyKey(pending);
  EXPECT_TRUE(attribute.dirtyKeyDel(pending));
  attribute.newDirtyKey(pending);
  // The entity was never given this member, so replaying its key comes out as a removal.
  EXPECT_EQ(drained(), removal);
}

// With no record between the markers, the peer has said that it holds no member, and the entity
// loses its own. The end that received the markers must not send that removal back, but the other
// end has to hear of it.
TEST_P(EveryKeyed, TwoMarkersSweepItWithoutEcho) {
  auto const other = make<End>();
  other->attach(entity);
  attribute.change(*entity);
  end->drain();
  other->drain();

  end->feed(
      {marker(ownId(1), attribute.id, Marker::begin), marker(ownId(1), attribute.id, Marker::end)});
  EXPECT_THAT(end->drain(), IsEmpty());
  EXPECT_EQ(other->drain(), removal);
}

TEST_P(EveryOwner, ItsChildAdapterOperationsAnnounceAndDetach) {
  // Muted, so that adding the child does not announce it or attach it by itself. The operations
  // below are then the sole source of records and adapters.
  adapter->flagIs(Flag::outputMuted, true);
  attribute.change(*entity);
  Ptr<Entity> const child = attribute.child(*entity);
  // A child without an adapter and a null child are both answered with null.
  EXPECT_FALSE(attribute.childAdapterDel(*adapter, child.ptr()));
  EXPECT_FALSE(attribute.childAdapterDel(*adapter, nullptr));

  Ptr<Adapter> const own = attribute.childAdapterIs(*adapter, child.ptr());
  EXPECT_EQ(end->take(), written);
  EXPECT_EQ(child->zelNboAttrLogSa(end->out()), own);
  EXPECT_EQ(end->reactor(ownId(2)), own.ptr());
  // Asking again returns the adapter that exists, but announces the child a second time.
  EXPECT_EQ(attribute.childAdapterIs(*adapter, child.ptr()), own);
  EXPECT_EQ(end->take(), written);
  // The lookup through the parent gives null here, although the child itself has just found its
  // adapter by the log.
  EXPECT_FALSE(attribute.childAdapter(*adapter, child.ptr()));

  EXPECT_EQ(attribute.childAdapterDel(*adapter, child.ptr()), own);
  // Detaching takes away the adapter's log and its id, and sends nothing: the child still belongs
  // to its parent, so no removal is due.
  EXPECT_FALSE(own->nboAttrLogOut());
  EXPECT_FALSE(end->reactor(ownId(2)));
  EXPECT_THAT(end->drain(), IsEmpty());
}

TEST_P(EveryOwner, TheTypeObjectAttachesItsChildByName) {
  adapter->flagIs(Flag::outputMuted, true);
  attribute.change(*entity);
  ZelType const& type = *entity->fwkType();
  // Tries the child with each attribute of the type. The one that holds it announces it, and the
  // others must do nothing.
  for (auto const& descriptor : type.attributeQ()) {
    type.childAttrLogIs(descriptor, attribute.child(*entity), end->out());
    EXPECT_EQ(end->take(), descriptor->name() == attribute.name ? written : Records{});
  }
  // One adapter for the entity and one for its child, so the passes over the other attributes have
  // attached nothing.
  EXPECT_EQ(end->reactorCount(), 2U);
}

// Each row has a `change`, so this selects all of them. The prefix is empty, which leaves the
// label as the telling part of a test's name.
INSTANTIATE_TEST_SUITE_P(, EveryAttribute, testing::ValuesIn(attributesWith(&Attribute::change)),
                         testing::PrintToStringParamName());
// `member` is what sets `walk`, so these are the sets and the collections.
INSTANTIATE_TEST_SUITE_P(, EveryKeyed, testing::ValuesIn(attributesWith(&Attribute::walk)),
                         testing::PrintToStringParamName());
// Collections and single children. Sets drop out, as `member` gives them no `child`.
INSTANTIATE_TEST_SUITE_P(, EveryOwner, testing::ValuesIn(attributesWith(&Attribute::child)),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace AttrLogTest
