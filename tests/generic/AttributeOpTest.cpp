/*
 * Runs the operations that address an attribute by its id, and checks them against the type
 * registry and the named methods. One test walks the registry: it builds an entity of each listed
 * class, picks a routine by the kind of attribute, feeds it from sampleOf() and compares the
 * notifications with the number of changes that the routine returns. The others use fixed ids to
 * pin down touch counts, constness, the order in which bad arguments are refused, and how plain
 * values and enumerations answer.
 */
#include "Support.h"

namespace {

/// A value of the type that no attribute has at first.
Wrapper sampleOf(Zel::ZelType const* type) {
  // The match is by exact type, so the list needs one entry for each type used as a key, a scalar
  // or a first constructor argument. An attribute of a new type makes the search raise instead of
  // being passed over.
  for (Wrapper const& sample : {box(true), box<unsigned char>(7), box(8U), box(1ULL << 40),
                                box(1.5), box(Zel::String8("text")), name("eth0"),
                                box(Plix::IntfId("eth1")), box(Plix::EthAddr("02:00:00:00:00:01")),
                                box(Plix::IpAddr("10.0.0.1")), box(Plix::Ip6Addr("fe80::1")),
                                box(srOff), box(server(1)), box(VrfHostnamePair("red", "dhcp"))}) {
    if (sample->type() == type) return sample;
  }
  throw std::logic_error("no sample of " + type->fullTypeName().stdString());
}

// Keeps the ids in the order in which they are reported, duplicates included, so that a missing
// notification and one too many both show.
class Recorder : public Zel::GenericIf::Observer {
 public:
  void onAttribute(Zel::AttributeId id, Zel::Ptr<Zel::GenericIf const> const&) override {
    ids.push_back(id);
  }
  std::vector<Zel::AttributeId> ids;
};

// Each of these returns the number of changes that it has made.

std::size_t exerciseScalar(Wrapper const& entity, Zel::ZelAttr const& attr) {
  Wrapper const value = sampleOf(attr.type());
  // Makes sure that the sample differs from the initial value; otherwise the first write would be
  // no change and the count below would be wrong. Texts are compared because the static type is
  // not known here.
  EXPECT_NE(op(entity, attr.id(), OpId::read)->strRep(), value->strRep());
  EXPECT_FALSE(op(entity, attr.id(), OpId::write, {}, value));
  // Writing the same value again is accepted but must not notify, hence one change for two writes.
  EXPECT_FALSE(op(entity, attr.id(), OpId::write, {}, value));
  EXPECT_EQ(op(entity, attr.id(), OpId::read)->strRep(), value->strRep());
  return 1;
}

// Writing takes constructor arguments, not a child. The same arguments give back the existing
// child, and different ones replace it. The three changes are the creation of "a", its replacement
// by "b" and the deletion.
std::size_t exerciseChild(Wrapper const& entity, Zel::ZelAttr const& attr) {
  EXPECT_FALSE(op(entity, attr.id(), OpId::read));
  Wrapper const first = op(entity, attr.id(), OpId::write, {}, list(name("a")));
  EXPECT_EQ(first->type(), attr.type());
  // Compares the entities themselves, as an equal text could also come from a newly made child.
  EXPECT_EQ(entityOf(op(entity, attr.id(), OpId::write, {}, list(name("a")))), entityOf(first));
  Wrapper const second = op(entity, attr.id(), OpId::write, {}, list(name("b")));
  EXPECT_EQ(entityOf(op(entity, attr.id(), OpId::read)), entityOf(second));
  EXPECT_EQ(entityOf(op(entity, attr.id(), OpId::del)), entityOf(second));
  EXPECT_FALSE(op(entity, attr.id(), OpId::del));
  return 3;
}

// Serves sets and collections alike. They differ in two ways: a set is written with a key and a
// flag and reads false for an absent key, while a collection is written with a list of arguments
// and reads null.
std::size_t exerciseMap(Wrapper const& entity, Zel::ZelAttr const& attr) {
  Wrapper const key = sampleOf(attr.keyType());
  // A null answer becomes the text "null", so that all operations can be compared in the same way.
  auto const answer = [&](OpId opId) {
    Wrapper const result = op(entity, attr.id(), opId, key);
    return result ? result->strRep() : "null";
  };
  bool const isSet = !attr.type()->isEntity();
  Zel::String8 const absent = isSet ? "false" : "null";
  Zel::String8 const version = answer(OpId::version);
  EXPECT_EQ(answer(OpId::read), absent);
  EXPECT_EQ(answer(OpId::has), "false");

  Wrapper const made = isSet ? op(entity, attr.id(), OpId::write, key, box(true))
                             : op(entity, attr.id(), OpId::write, {}, list(key));
  // Writing to a set returns nothing, so what a later read must show is the flag that was written.
  Zel::String8 const present = made ? made->strRep() : "true";
  EXPECT_EQ(answer(OpId::read), present);
  EXPECT_EQ(answer(OpId::has), "true");
  EXPECT_EQ(answer(OpId::size), "1");
  EXPECT_NE(answer(OpId::version), version);
  // With a single member the first position must be the one just added.
  auto const it = entity->attributeIteratorConst(attr.id());
  EXPECT_EQ(it.key()->type(), attr.keyType());
  EXPECT_EQ(it.key()->strRep(), key->strRep());
  EXPECT_EQ(it.obj()->strRep(), present);

  // Deleting returns what was there, and a second time what an absent key reads as. The second
  // attempt changes nothing, so adding and removing make two changes.
  EXPECT_EQ(answer(OpId::del), present);
  EXPECT_EQ(answer(OpId::del), absent);
  EXPECT_EQ(answer(OpId::size), "0");
  return 2;
}

TEST(AttributeOp, ReachesEveryAttributeThatTheRegistryLists) {
  constexpr std::uint32_t writableBit = 0x2;
  int exercised = 0;
  for (auto const& type : Zel::Entity::_fwkType()->derivedTypeQ()) {
    // The entity is made from the type of its first constructor argument alone. A class without
    // such an argument makes at() raise.
    Wrapper const key = sampleOf(Zel::ZelType::typeNode(type->constructorArgTypeQ().at(0)));
    Wrapper const entity = type->genericIf(list(key).ptr(), false);
    for (auto const& attr : type->attributeQ()) {
      SCOPED_TRACE(type->fullTypeName() + "::" + attr->name());
      // An attribute without the bit must refuse a write even when it is offered its own current
      // value, so the refusal cannot be due to a wrong type.
      if (!(attr->flags().word0 & writableBit)) {
        Wrapper const value = op(entity, attr->id(), OpId::read);
        // A null answer carries no type. It is accepted just for an attribute declared as a plain
        // entity.
        EXPECT_EQ(value ? value->type() : Zel::Entity::_fwkType(), attr->type());
        EXPECT_THROW(op(entity, attr->id(), OpId::write, {}, value), Zel::OpNotSupportedException);
        continue;
      }
      // A new recorder for each attribute keeps the changes of earlier ones, made to the same
      // entity, out of the comparison.
      Recorder recorder;
      recorder.notifierIs(entity);
      // The key type is asked for first, because a collection has a key and an entity type and
      // would otherwise be taken for a single child.
      auto const exercise = attr->keyType()            ? exerciseMap
                            : attr->type()->isEntity() ? exerciseChild
                                                       : exerciseScalar;
      // The parentheses matter: they give as many copies of the id as there were changes, for
      // example 258 twice for a map. Braces would make a list of the two numbers.
      std::vector const expected(exercise(entity, *attr), attr->id());
      EXPECT_EQ(recorder.ids, expected);
      ++exercised;
    }
  }
  // Keeps the loops from passing by visiting too little. The number changes with any writable
  // attribute that is added or removed.
  EXPECT_EQ(exercised, 41);
}

// The 5 written by id and the 2 added by the named method make 7 on both paths, so there is one
// stored value and no copy.
TEST(AttributeOp, SharesItsStateWithTheNamedOperations) {
  auto const status = statusFactory("status");
  Wrapper const wrapper = box(status);
  op(wrapper, 263, OpId::write, {}, box(5ULL));
  EXPECT_EQ(status->totalRequestsDroppedInc(2), 7);
  EXPECT_EQ(unbox<unsigned long long>(op(wrapper, 263, OpId::read)), 7);

  // A key whose flag is false is present all the same.
  auto const config = intfConfigFactory("eth0");
  config->serverIpIs(server(1), false);
  EXPECT_FALSE(unbox<bool>(op(box(config), 258, OpId::read, box(server(1)))));
  EXPECT_TRUE(unbox<bool>(op(box(config), 258, OpId::has, box(server(1)))));
}

// These ids lie outside the range of a class's own attributes and include the key, the path, the
// parent and the name. The parent is answered as an entity that can itself be asked, also when its
// class is in no registry.
TEST(AttributeOp, ReadsWhatEveryEntityHas) {
  auto const status = statusFactory("status");
  Wrapper const member = box(status->intfStatusIs(Plix::IntfId("eth0")));
  EXPECT_EQ(unbox<Plix::IntfId>(op(member, 0, OpId::read)), Plix::IntfId("eth0"));
  EXPECT_EQ(unbox<Zel::String8>(op(member, 130, OpId::read)), "/status/intfStatus/eth0");
  EXPECT_TRUE(unbox<bool>(op(member, 154, OpId::read)));
  EXPECT_EQ(unbox<Zel::Name>(op(op(member, 129, OpId::read), 128, OpId::read)), "status");

  auto const root = Zel::make<Zel::Entity>("root");  // of no registered class
  status->parentIs(root);
  EXPECT_EQ(unbox<Zel::Name>(op(op(box(status), 129, OpId::read), 128, OpId::read)), "root");
}

// The key is not in the collection and there is no child at 270, yet both reads count. Size,
// version and has do not look at a stored value, and 268 reads as a constant, so the counter
// stands still for them.
TEST(AttributeOp, OnlyAReadOfStoredStateCountsAsATouch) {
  auto const status = statusFactory("status");
  Wrapper const key = box(Plix::IntfId("eth0"));
  std::tuple<Zel::AttributeId, OpId, Wrapper, unsigned> const cases[] = {
      {258, OpId::read, key, 1}, {258, OpId::size, key, 0}, {258, OpId::version, {}, 0},
      {258, OpId::has, key, 0},  {259, OpId::read, {}, 1},  {268, OpId::read, {}, 0},
      {270, OpId::read, {}, 1},
  };
  for (auto const& [id, opId, index, touches] : cases) {
    std::uint32_t const before = status->touchCount();
    op(box(status), id, opId, index);
    EXPECT_EQ(status->touchCount() - before, touches) << id << ", " << static_cast<int>(opId);
  }
}

// Constness passes on to children, but also to results such as a size or a flag, whose change
// could not affect the entity.
TEST(AttributeOp, AnswersAreAsConstAsTheWrapper) {
  auto const config = configFactory("relay");
  config->intfConfigIs("eth0");
  config->serviceAclTypeVrfMapIs("acl");
  for (bool const isConst : {false, true}) {
    Wrapper const wrapper = box(config, isConst);
    for (Wrapper const& answer :
         {op(wrapper, 258, OpId::read, name("eth0")), op(wrapper, 258, OpId::size),
          op(wrapper, 260, OpId::read), op(wrapper, 262, OpId::read), op(wrapper, 128, OpId::read),
          op(box(server(1), isConst), 3, OpId::read)}) {
      EXPECT_EQ(answer->isConst(), isConst);
    }
  }
}

// Constness is checked before the id, as 999 on a const wrapper shows. A scalar given a key fails
// on the index before the operation is looked at. A missing operand is reported by what was wanted
// and a wrong one by its own type. For constructor lists the first argument's type comes before
// the number of arguments. The number after an operation failure is the operation's code, such as
// 1 for size or 128 for write.
TEST(AttributeOp, TheFirstFailingCheckDecidesAndNothingChanges) {
  auto const config = configFactory("relay");
  auto const intf = intfConfigFactory("eth0");
  auto const status = statusFactory("status");
  Wrapper const binding = box(crossVrfClientBindingFactory({}));
  Wrapper const pair = box(server(1));
  Wrapper const yes = box(true);
  char const* const isConst = "const: attempting to modify a const instance";
  struct {
    Wrapper wrapper;
    Zel::AttributeId id;
    OpId opId;
    Wrapper index, value;
    char const* failure;
  } const cases[] = {
      {box(config, true), 260, OpId::write, yes, yes, isConst},
      {box(config, true), 999, OpId::del, {}, {}, isConst},
      {box(config), 268, OpId::read, {}, {}, "attribute: Config has no attribute 268"},
      {box(config), 0, OpId::read, {}, {}, "attribute: Config has no attribute 0"},
      // Scalars, keys and constants
      {box(config), 260, OpId::size, yes, {}, "index: alwaysOn"},
      {box(config), 260, OpId::size, {}, {}, "op: alwaysOn 1"},
      {box(config), 260, OpId::write, {}, {}, "type: alwaysOn"},
      {box(config), 260, OpId::write, {}, pair, "type: VrfIpPair"},
      {binding, 258, OpId::write, {}, yes, "op: chaddr 128"},
      {box(status), 268, OpId::read, yes, {}, "index: numSmartRelayedHostsMax"},
      // Sets
      {box(intf), 258, OpId::read, {}, {}, "type: zel_index"},
      {box(intf), 258, OpId::write, {}, {}, "type: zel_index"},
      {box(intf), 258, OpId::write, pair, {}, "type: serverIp"},
      {box(intf), 260, OpId::del, pair, {}, "type: VrfIpPair"},
      {box(intf), 259, OpId::equal, {}, {}, "op: serverIp6 100"},
      // Collections
      {box(config), 258, OpId::has, {}, {}, "type: name"},
      {box(status), 258, OpId::del, {}, {}, "type: intfId"},
      {box(config), 258, OpId::write, name("a"), list(name("a")), "index: intfConfig"},
      {box(config), 258, OpId::write, {}, name("a"), "type: Zel::GenericIf::List_"},
      {box(status), 258, OpId::write, {}, list(), "type: intfId"},
      {box(config), 258, OpId::write, {}, list(pair, pair), "type: VrfIpPair"},
      {box(config), 258, OpId::write, {}, list(name("a"), pair), "argument: intfConfig"},
      // Children
      {box(status), 270, OpId::del, yes, {}, "index: aclStatusService"},
      {box(status), 270, OpId::size, {}, {}, "op: aclStatusService 1"},
      {box(status), 270, OpId::write, {}, list(nullptr), "type: name"},
      {box(status), 270, OpId::write, {}, list(name("a"), yes), "argument: aclStatusService"},
      // Values and enumerations
      {box(server(1), true), 2, OpId::write, {}, {}, isConst},
      {pair, 2, OpId::write, {}, {}, "op: vrfName 128"},
      {pair, 2, OpId::equal, {}, {}, "op: vrfName 100"},
      {pair, 3, OpId::read, yes, {}, "index: ip"},
      {pair, 0, OpId::equal, {}, {}, "type: zelOpArg"},
      {pair, 0, OpId::equal, box(VrfHostnamePair()), {}, "type: VrfHostnamePair"},
      {pair, 0, OpId::read, {}, {}, "attribute: VrfIpPair has no attribute 0"},
      {box(srOn), 2, OpId::read, {}, {}, "attribute: SmartRelayEnabled"},
  };
  for (auto const& c : cases) {
    EXPECT_EQ(failureOf([&] { op(c.wrapper, c.id, c.opId, c.index, c.value); }), c.failure)
        << "case " << &c - cases;
  }
  // A refused write must not have notified or stored anything before it was refused.
  EXPECT_EQ(config->changeCount() + intf->changeCount() + status->changeCount(), 0);
}

// Id 4 is the hash, which is computed from the value and readable like a field. Comparing uses id
// 0 and takes the other value as the index. The last pair differs in the VRF alone and must
// already count as unequal.
TEST(AttributeOp, ReadsAndComparesAValue) {
  VrfHostnamePair const value("red", "dhcp");
  EXPECT_EQ(unbox<L3::VrfName>(op(box(value), 2, OpId::read)), value.vrfName());
  EXPECT_EQ(unbox<Zel::String8>(op(box(value), 3, OpId::read)), "dhcp");
  EXPECT_EQ(unbox<unsigned int>(op(box(value), 4, OpId::read)), value.hash());

  Wrapper const pair = box(server(1), true);
  EXPECT_TRUE(unbox<bool>(op(pair, 0, OpId::equal, box(server(1)))));
  EXPECT_FALSE(unbox<bool>(op(pair, 0, OpId::equal, box(server(2)))));
  EXPECT_FALSE(unbox<bool>(op(pair, 0, OpId::equal, box(server(1, "blue")))));
}

// Asking for a write does not write: the offered srOff is ignored and both sides still hold srOn.
// The copy is writable even though the wrapper is const, as changing it cannot reach the original.
TEST(AttributeOp, AnEnumerationAnswersAnyCodeWithAWritableCopy) {
  Wrapper const wrapper = box(srOn, true);
  Wrapper const copy = op(wrapper, 1, OpId::write, {}, box(srOff));
  EXPECT_FALSE(copy->isConst());
  EXPECT_EQ(unbox<SmartRelayEnabled>(copy), srOn);
  EXPECT_EQ(unbox<SmartRelayEnabled>(wrapper), srOn);
}

}  // namespace
