// Making wrappers, and what every wrapper can do.
#include "Support.h"

namespace {

TEST(Wrapper, UnboxesOnlyAsItsOwnTypeOrABase) {
  auto const entity = intfConfigFactory("eth0");
  Wrapper const wrapper = box(entity);
  EXPECT_EQ(wrapper->type(), IntfConfig::_fwkType());
  EXPECT_EQ(wrapper->type()->size(), sizeof(IntfConfig));
  for (auto* type :
       {IntfConfig::_fwkType(), Zel::Entity::_fwkType(), Zel::PtrInterface::_fwkType()}) {
    // The wrapper's own class and its bases are accepted, and each gives the address of the same
    // entity.
    EXPECT_EQ(wrapper->voidPtrIs(type), entity.ptr());
  }
  // The legacy class shares the short name IntfConfig but is a different type, so it must be
  // refused.
  EXPECT_EQ(failureOf([&] { wrapper->voidPtrIs(Legacy::IntfConfig::_fwkType()); }),
            "type: IntfConfig");
  EXPECT_EQ(failureOf([] { unbox<L3::VrfName>(box(server(1))); }), "type: VrfIpPair");
  // An enumeration is a type of its own and does not unbox as its number.
  EXPECT_EQ(failureOf([] { unbox<unsigned int>(box(srOn)); }), "type: SmartRelayEnabled");
}

TEST(Wrapper, ACloneSharesAnEntityButCopiesAValue) {
  auto const entity = configFactory("relay");
  {
    Wrapper const clone = box(entity, true)->clone();
    EXPECT_TRUE(clone->isConst());
    EXPECT_EQ(entityOf(clone), entity.ptr());
    // The temporary wrapper died with its statement, so the one notifiee left is the clone. It
    // must leave the entity when the scope ends, and give back its reference.
    EXPECT_EQ(entity->notifiees().size(), 1);
  }
  EXPECT_TRUE(entity->notifiees().empty());
  EXPECT_EQ(entity->references(), 1);

  // The value is overwritten in place below, through the pointer from voidPtrIs. The clone still
  // holds server(1), so it has storage of its own.
  Wrapper const value = box(server(1), true);
  Wrapper const copy = value->clone();
  *static_cast<VrfIpPair*>(value->voidPtrIs(VrfIpPair::_fwkType())) = server(2);
  EXPECT_TRUE(copy->isConst());
  EXPECT_EQ(unbox<VrfIpPair>(copy), server(1));
  EXPECT_EQ(unbox<VrfIpPair>(value), server(2));

  auto const number = Zel::ValueWrapper<double>::GenericIf_Is(1, true);
  number->valIs(2);
  EXPECT_EQ(unbox<double>(number), 2);
}

TEST(Wrapper, TurnsNamesIntoIdsAndBack) {
  Wrapper const entity = box(intfConfigFactory("eth0"));
  // Each row is checked in both directions, from name to id and from id to name.
  std::tuple<Wrapper, char const*, Zel::AttributeId> const cases[] = {
      {entity, "circuitId", 261}, {entity, "fwkKey", 0},       {entity, "name", 128},
      {box(server(1)), "ip", 3},  {box(server(1)), "hash", 4}, {box(srOff), "value", 1},
  };
  for (auto const& [wrapper, attribute, id] : cases) {
    EXPECT_EQ(wrapper->attributeId(attribute), id);
    EXPECT_EQ(wrapper->attributeString(id), attribute);
  }
  EXPECT_EQ(failureOf([&] { entity->attributeId("x"); }),
            "attribute: IntfConfig has no attribute x");
  // The enumerators of an enumeration are not attributes; the table above finds its attribute
  // under the name value.
  EXPECT_THROW(box(srOn)->attributeId("srOn"), Zel::UnknownAttrException);
}

TEST(Wrapper, ANullAddressGivesTheDefaultValue) {
  // The pointer's type selects the overload that takes an address. A null argument list goes to
  // another overload, which refuses it, as the first case of NamesWhatIsWrongWithIt shows.
  void const* const none = nullptr;
  EXPECT_EQ(unbox<VrfIpPair>(VrfIpPair::_fwkType()->genericIf(none, false)), VrfIpPair());
  Wrapper const option = _fwkType_BootpOption()->genericIf(none, true);
  EXPECT_EQ(option->strRep(), "'BootpOption(0)'");
  EXPECT_TRUE(option->isConst());
}

TEST(ArgumentList, BuildsAWrapperThatIsNeverConst) {
  Wrapper const vrf = box(L3::VrfName("red"));
  auto const build = [](Zel::ZelType const* type, Wrapper const& arguments) {
    // Asks for a const wrapper, yet one built from an argument list comes out writable.
    Wrapper made = type->genericIf(arguments.ptr(), true);
    EXPECT_FALSE(made->isConst());
    EXPECT_EQ(made->type(), type);
    return made;
  };
  // An empty list is enough where the arguments have defaults; an entity such as IntfConfig needs
  // its name.
  EXPECT_EQ(unbox<VrfIpPair>(build(VrfIpPair::_fwkType(), list())), VrfIpPair());
  EXPECT_EQ(unbox<VrfHostnamePair>(
                build(VrfHostnamePair::_fwkType(), list(vrf, box(Zel::String8("dhcp"))))),
            VrfHostnamePair("red", "dhcp"));
  EXPECT_EQ(entityOf(build(Legacy::Config::_fwkType(), list(name("old"))))->fullName(), "/old");
  EXPECT_EQ(entityOf(build(Acl::StatusService::_fwkType(), list(name("acl"))))->fullName(), "/acl");
  EXPECT_EQ(entityOf(build(IntfStatus::_fwkType(), list(box(Plix::IntfId("eth0")))))->fullName(),
            "/eth0");
}

TEST(ArgumentList, NamesWhatIsWrongWithIt) {
  Wrapper const vrf = box(L3::VrfName("red"));
  Wrapper const ip = box(Plix::IpGenAddr("10.0.0.1"));
  // A missing or null argument is reported by its parameter name, an argument of the wrong type by
  // the type it has, and a surplus one by the type being built. So for VrfIpPair a list of just
  // vrf gives ip, while ip twice gives IpGenAddr.
  struct {
    Zel::ZelType const* type;
    Wrapper arguments;
    char const* failure;
  } const cases[] = {
      {Config::_fwkType(), nullptr, "type: Zel::GenericIf::List_"},
      {VrfIpPair::_fwkType(), vrf, "type: Zel::GenericIf::List_"},
      {IntfConfig::_fwkType(), list(), "type: name"},
      {IntfStatus::_fwkType(), list(nullptr), "type: intfId"},
      {CrossVrfClientBinding::_fwkType(), list(), "type: chaddr"},
      {Legacy::IntfConfig::_fwkType(), list(name("a"), name("b")), "argument: IntfConfig"},
      {IntfConfig::_fwkType(), list(vrf, name("b")), "type: VrfName"},
      {VrfIpPair::_fwkType(), list(nullptr, ip), "type: vrfName"},
      {VrfIpPair::_fwkType(), list(vrf), "type: ip"},
      {VrfHostnamePair::_fwkType(), list(vrf, nullptr), "type: hostname"},
      {VrfIpPair::_fwkType(), list(ip, ip), "type: IpGenAddr"},
      {VrfIpPair::_fwkType(), list(vrf, ip, ip), "argument: VrfIpPair"},
      {_fwkType_BootpOption(), list(),
       "internal: Ip::Helper::DhcpRelay::BootpOption cannot be made from an argument list"},
  };
  for (auto const& c : cases) {
    EXPECT_EQ(failureOf([&] { c.type->genericIf(c.arguments.ptr(), false); }), c.failure);
  }
}

TEST(TextForm, OfEveryKindOfValueReadsBack) {
  // The limits of the integer types must survive the round trip. The sum 0.1 + 0.2 needs 17
  // significant digits, since a shorter text would read back as a different double. The quote
  // inside a string is escaped.
  std::pair<Wrapper, char const*> const cases[] = {
      {box(true), "true"},
      {box(false), "false"},
      {box<unsigned char>(255), "255"},
      {box(4294967295U), "4294967295"},
      {box(~0ULL), "18446744073709551615"},
      {box(0.1 + 0.2), "0.30000000000000004"},
      {box(Zel::String8("it's")), R"('it\'s')"},
      {name("eth0"), "'eth0'"},
      {box(Plix::Ip6Addr("fe80::1")), "'fe80::1'"},
      {box(bootpReply), "'bootpReply'"},
      {box(server(1)),
       "Value('Ip::Helper::DhcpRelay::VrfIpPair', ** {'vrfName': 'red', 'ip': '10.0.0.1'})"},
  };
  for (auto const& [wrapper, text] : cases) {
    EXPECT_EQ(wrapper->strRep(), text);
    // Reads the text with the same type that wrote it and asks for a const wrapper, which this
    // overload does grant.
    Wrapper const read = wrapper->type()->genericIf(text, true);
    EXPECT_EQ(read->strRep(), text);
    EXPECT_TRUE(read->isConst());
  }
  // An empty element is written as None.
  EXPECT_EQ(list(box(1U), nullptr)->strRep(), "[1, None]");
}

TEST(TextForm, ThatIsMalformedIsARangeError) {
  // With its quotes 'srOn' fills columns 0 to 5, so the stray x stands at column 6, counted from
  // zero.
  EXPECT_EQ(failureOf([] { _fwkType_SmartRelayEnabled()->genericIf("'srOn'x", false); }),
            "range: junk at column 6 deserializing 'srOn'x");
  // Numbers outside the type's range are refused, not wrapped around: 256 is one more than an
  // unsigned char holds. Empty text, a word cut short, a bare address and an unclosed Entity are
  // refused as well.
  std::pair<Zel::ZelType const*, char const*> const cases[] = {
      {Zel::typeOf<unsigned char>(), "256"}, {Zel::typeOf<unsigned int>(), "-1"},
      {Zel::typeOf<double>(), ""},           {Zel::typeOf<bool>(), "tru"},
      {Config::_fwkType(), "0x7ffe1234"},    {Config::_fwkType(), "Entity('a', 1"},
  };
  for (auto const& [type, text] : cases) {
    EXPECT_THROW(type->genericIf(text, false), Zel::RangeException) << text;
  }
}

TEST(TextForm, OfAnEntityNamesItOnlyWhileItLives) {
  auto entity = configFactory("relay");
  auto const namesake = configFactory("relay");
  // The text is the same for each wrapper of one entity but differs for another entity of the same
  // name, so the name alone does not identify it.
  Zel::String8 const text = box(entity)->strRep();
  EXPECT_EQ(box(entity)->strRep(), text);
  EXPECT_NE(box(namesake)->strRep(), text);
  EXPECT_EQ(entityOf(Config::_fwkType()->genericIf(text, false)), entity.ptr());
  // The entity is alive, but it is not of the class that is asked to read the text.
  EXPECT_THAT(failureOf([&] { Legacy::Config::_fwkType()->genericIf(text, false); }),
              testing::StartsWith("range: cannot convert"));

  entity = nullptr;
  auto const successor = configFactory("relay");  // likely at the same address
  // If the successor takes over the old address, the address alone cannot tell the two apart, and
  // the old text must still not lead to the new entity.
  EXPECT_NE(box(successor)->strRep(), text);
  // Text of a dead entity is not an error: it gives a wrapper without an entity, and the text of
  // that wrapper reads back the same way.
  Wrapper const none = Config::_fwkType()->genericIf(text, false);
  EXPECT_EQ(entityOf(none), nullptr);
  EXPECT_EQ(entityOf(Config::_fwkType()->genericIf(none->strRep(), false)), nullptr);
}

TEST(Wrapper, WithoutAnEntityRefusesOperationsAndIterators) {
  auto const stranger = statusFactory("status");
  // A Status is handed to the type of Config. The mismatch does not raise anything here but leaves
  // the wrapper empty, and a clone of it is empty too.
  Wrapper const wrapper = Config::_fwkType()->genericIf_(stranger.ptr(), false);
  EXPECT_EQ(entityOf(wrapper), nullptr);
  EXPECT_EQ(entityOf(wrapper->clone()), nullptr);
  // Without an entity the outcome is the same whichever attribute is asked for, even 260, which a
  // Config with an entity refuses to iterate for a reason of its own.
  for (Zel::AttributeId const id : {128, 258, 260}) {
    EXPECT_THROW(op(wrapper, id, OpId::read), Zel::InternalException);
    EXPECT_THROW(wrapper->attributeIteratorConst(id), Zel::InternalException);
    EXPECT_THROW(wrapper->attributeIteratorKeyConst(id, name("a")), Zel::InternalException);
  }
}

}  // namespace
