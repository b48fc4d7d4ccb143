// This program names no symbol of the model, so it also shows that linking is enough to register.
#include <gmock/gmock.h>

#include "Zel/registry/IntrospectionReactor.h"

namespace {

using testing::ElementsAre;
using Zel::ZelType;

// The constants of this namespace are initialised from top to bottom, and the tables below copy
// them, so a string must stay above the first table entry that uses it.
std::string const relay = "Ip::Helper::DhcpRelay::";
std::string const legacy = "Ip::Dhcp::Relay::";

// The two flag words and the introspection flags.
std::string const field = "220109 40000400 2";
// Carried by an entity's attribute that is also its constructor argument, such as intfId, and by
// the inherited name; it prints the same as a value's field.
std::string const key = field;
std::string const hash = "220001 400 0";
std::string const enumerator = "20001 40200400 0";
std::string const marker = "22001 400 8";
std::string const scalar = "220143 1000400 2";
std::string const constant = "220001 40000410 0";
std::string const set = "1a20143 1000400 2";
// Ends in 3 where set ends in 2; the attribute that carries it is the one its type names as
// default collection.
std::string const defaultSet = "1a20143 1000400 3";
std::string const collection = "9a20143 11000400 22";
// The same step, here from 22 to 23, for default collections whose members are entities.
std::string const defaultCollection = "9a20143 11000400 23";
std::string const child = "8220143 11000400 2";
// Goes with fwkKey, which has the id 0 and stands last among the attributes of a type that is a
// member of a collection.
std::string const memberKey = "200001 400 0";

/// The name, the id, the type (and "by" a key type) and the flags.
using Attr = std::tuple<std::string, int, std::string, std::string>;

// What the registry must hold for one type, written in the text forms that kindOf(),
// constructorOf() and attrsOf() produce, so that a mismatch can be read off the failure.
struct Type {
  std::string fullName;
  std::string kind;
  // Argument names and types in order, or empty when the type has no registered constructor
  // arguments.
  std::string constructor;
  std::string defaultCollection;
  // In registered order and without the three inherited ones, which the test puts in front of an
  // entity's list.
  std::vector<Attr> attrs;
};

// Opens the list of own attributes of the entities; the value types do without it.
Attr const logMarker{"zelHasAttrLogInterface", 154, "Zel::Bool", marker};

// clang-format off
std::vector<Type> const expectedTypes = {
    {relay + "VrfIpPair", "value", "vrfName L3::VrfName, ip Plix::IpGenAddr", "", {
        {"vrfName", 2, "L3::VrfName", field},
        {"ip", 3, "Plix::IpGenAddr", field},
        {"hash", 4, "Zel::U32", hash}}},
    {relay + "VrfHostnamePair", "value", "vrfName L3::VrfName, hostname Zel::String", "", {
        {"vrfName", 2, "L3::VrfName", field},
        {"hostname", 3, "Zel::String", field},
        {"hash", 4, "Zel::U32", hash}}},
    {relay + "BootpOption", "value enum", "", "", {
        {"bootpRequest", 1, relay + "BootpOption", enumerator},
        {"bootpReply", 2, relay + "BootpOption", enumerator}}},
    {relay + "SmartRelayEnabled", "value enum", "", "", {
        {"srDefault", 0, relay + "SmartRelayEnabled", enumerator},
        {"srOn", 1, relay + "SmartRelayEnabled", enumerator},
        {"srOff", 2, relay + "SmartRelayEnabled", enumerator}}},
    {relay + "IntfCounterConfig", "entity", "intfId Plix::IntfId", "", {
        logMarker,
        {"intfId", 258, "Plix::IntfId", key},
        {"resetCountersTrigger", 259, "Zel::U8", scalar},
        {"fwkKey", 0, "Plix::IntfId", memberKey}}},
    {relay + "CounterConfig", "entity", "name Zel::Name", "", {
        logMarker,
        {"intfConfig", 258, relay + "IntfCounterConfig by Plix::IntfId", collection},
        {"resetAllCountersTrigger", 259, "Zel::U8", scalar},
        {"counterUpdateRequestTime", 260, "Zel::Double", scalar}}},
    {relay + "IntfConfig", "entity", "name Zel::Name", "serverIp", {
        logMarker,
        {"serverIp", 258, "Zel::Bool by " + relay + "VrfIpPair", defaultSet},
        {"serverIp6", 259, "Zel::Bool by Plix::Ip6Addr", set},
        {"serverHostname", 260, "Zel::Bool by " + relay + "VrfHostnamePair", set},
        {"circuitId", 261, "Zel::String", scalar},
        {"smartRelay", 262, relay + "SmartRelayEnabled", scalar},
        {"fwkKey", 0, "Zel::Name", memberKey}}},
    {relay + "Config", "entity", "name Zel::Name", "intfConfig", {
        logMarker,
        {"intfConfig", 258, relay + "IntfConfig by Zel::Name", defaultCollection},
        {"circuitIdOptOn", 259, "Zel::Bool", scalar},
        {"alwaysOn", 260, "Zel::Bool", scalar},
        {"smartRelayGlobal", 261, "Zel::Bool", scalar},
        {"serviceAclTypeVrfMap", 262, "Acl::ServiceAclTypeVrfMap", child}}},
    {relay + "IntfStatus", "entity", "intfId Plix::IntfId", "", {
        logMarker,
        {"intfId", 258, "Plix::IntfId", key},
        {"lastResetTime", 259, "Zel::Double", scalar},
        {"requestsReceived", 260, "Zel::U64", scalar},
        {"requestsDropped", 261, "Zel::U64", scalar},
        {"repliesForwarded", 262, "Zel::U64", scalar},
        {"fwkKey", 0, "Plix::IntfId", memberKey}}},
    {relay + "Status", "entity", "name Zel::Name", "intfStatus", {
        logMarker,
        {"intfStatus", 258, relay + "IntfStatus by Plix::IntfId", defaultCollection},
        {"runControl", 259, "Zel::Bool", scalar},
        {"lastResetAllTime", 260, "Zel::Double", scalar},
        {"totalRequestsReceived", 261, "Zel::U64", scalar},
        {"totalRequestsForwarded", 262, "Zel::U64", scalar},
        {"totalRequestsDropped", 263, "Zel::U64", scalar},
        {"totalRepliesReceived", 264, "Zel::U64", scalar},
        {"totalRepliesForwarded", 265, "Zel::U64", scalar},
        {"totalRepliesDropped", 266, "Zel::U64", scalar},
        {"numSmartRelayedHosts", 267, "Zel::U32", scalar},
        {"numSmartRelayedHostsMax", 268, "Zel::U32", constant},
        {"counterUpdateTime", 269, "Zel::Double", scalar},
        {"aclStatusService", 270, "Acl::StatusService", child}}},
    {relay + "CrossVrfClientBinding", "entity", "chaddr Plix::EthAddr", "", {
        logMarker,
        {"chaddr", 258, "Plix::EthAddr", key},
        {"ingressVrfIp", 259, relay + "VrfIpPair", scalar},
        {"egressVrfIp", 260, relay + "VrfIpPair", scalar},
        {"serverVrfIp", 261, relay + "VrfIpPair", scalar},
        {"fwkKey", 0, "Plix::EthAddr", memberKey}}},
    {relay + "ClientContext", "entity", "name Zel::Name", "", {
        logMarker,
        {"crossVrfClientBinding", 258, relay + "CrossVrfClientBinding by Plix::EthAddr", collection}}},
    {legacy + "IntfConfig", "entity", "name Zel::Name", "", {
        logMarker,
        {"clientAllowed", 258, "Zel::Bool", scalar},
        {"circuitId", 259, "Zel::String", scalar},
        {"serverAllowed", 260, "Zel::Bool", scalar},
        {"fwkKey", 0, "Zel::Name", memberKey}}},
    {legacy + "Config", "entity", "name Zel::Name", "", {
        logMarker,
        {"serverIp", 258, "Zel::Bool by Plix::IpAddr", set},
        {"serverIntf", 259, "Zel::Bool by Zel::String", set},
        {"intfConfig", 260, legacy + "IntfConfig by Zel::Name", collection},
        {"logVerbose", 261, "Zel::Bool", scalar}}},
};
// clang-format on

std::vector<Attr> const inherited = {{"name", 128, "Zel::Name", key},
                                     {"parent", 129, "Zel::Entity", hash},
                                     {"fullName", 130, "Zel::String", hash}};

// Flattens the registered attributes into the tuples of the table, keeping their order. The result
// can be compared as one vector, which shows a missing, extra, moved or altered attribute alike.
std::vector<Attr> attrsOf(ZelType const& type) {
  std::vector<Attr> attrs;
  for (auto const& attr : type.attributeQ()) {
    // Also checks that the lookup by name finds the very attribute that the list holds.
    EXPECT_EQ(type.type_Attr()->attr(attr->name()), attr);
    Zel::String8 typeName = attr->type()->fullTypeName();
    // Keyed attributes get their key type appended, as in "Zel::Bool by Plix::Ip6Addr".
    if (attr->keyType()) typeName = typeName + " by " + attr->keyType()->fullTypeName();
    // Hex without prefix or leading zeros, so the flag constants must be spelled that way:
    // 0x220109 is 220109.
    auto const flags = Zel::format("%x %x %x", attr->flags().word0, attr->flags().word1,
                                   attr->introspectionFlags().value());
    attrs.emplace_back(attr->name().view(), attr->id(), typeName.view(), flags.view());
  }
  return attrs;
}

// The parts are simply joined, so an enum that is no value gives " enum" and matches no expected
// kind.
std::string kindOf(ZelType const& type) {
  return std::string(type.isValue() ? "value" : "") + (type.isEnumType() ? " enum" : "") +
         (type.isEntity() ? "entity" : "");
}

// Joins the name and the type of argument i, which relies on both lists being in the same order:
// "vrfName L3::VrfName, ip Plix::IpGenAddr".
Zel::String8 constructorOf(ZelType const& type) {
  Zel::String8 text;
  for (std::size_t i = 0; i < type.constructorArgNameQ().size(); ++i) {
    text = text + (i ? ", " : "") + type.constructorArgNameQ()[i] + " " +
           type.constructorArgTypeQ().at(i);
  }
  return text;
}

// Keeps the order of the types and drops those outside Ip::, because the registry also holds types
// from other scopes. An additional type under Ip:: does show up and has to be entered in the
// expectations.
template <class Types>
std::vector<std::string> modelNamesAmong(Types const& types) {
  std::vector<std::string> names;
  for (auto const& type : types) {
    if (type->fullTypeName().view().starts_with("Ip::"))
      names.push_back(type->fullTypeName().stdString());
  }
  return names;
}

TEST(Registry, HoldsEveryTypeAndAttribute) {
  for (Type const& expected : expectedTypes) {
    SCOPED_TRACE(expected.fullName);
    ZelType const* const type = ZelType::typeNode(expected.fullName);
    // Ends the test at the first unknown type, since the lines below dereference the pointer.
    ASSERT_NE(type, nullptr);
    bool const isEntity = expected.kind == "entity";
    EXPECT_TRUE(expected.fullName.ends_with("::" + type->name().stdString()));
    EXPECT_EQ(kindOf(*type), expected.kind);
    EXPECT_EQ(type->baseType(), isEntity ? Zel::Entity::_fwkType() : nullptr);
    EXPECT_TRUE(type->hasGenericIfSupport());
    EXPECT_EQ(constructorOf(*type), expected.constructor);
    // An empty Name takes the place of a missing default collection, to match the empty text in
    // the table.
    EXPECT_EQ(type->defaultCollection() ? type->defaultCollection()->name() : Zel::Name(),
              expected.defaultCollection);
    // Holds both ways: an enum without a value attribute fails, and so does another type that has
    // one.
    EXPECT_EQ(type->valAttr() && type->valAttr()->name() == "value", expected.kind == "value enum");

    std::vector<Attr> attrs = isEntity ? inherited : std::vector<Attr>();
    attrs.insert(attrs.end(), expected.attrs.begin(), expected.attrs.end());
    EXPECT_EQ(attrsOf(*type), attrs);
  }
}

TEST(Registry, DeclaresInTheModulesOrderButMakesTypeObjectsAlphabetically) {
  std::vector<std::string> declared;
  for (Type const& type : expectedTypes) declared.push_back(type.fullName);
  // The table itself gives the expected order, so its entries must stand as the module declares
  // them.
  EXPECT_EQ(modelNamesAmong(Zel::IntrospectionReactor::global()->declaredTypes()), declared);

  // Alphabetical within each scope, with Config before IntfConfig although the table has them the
  // other way round. Value types are absent because they have no base type.
  EXPECT_THAT(modelNamesAmong(Zel::Entity::_fwkType()->derivedTypeQ()),
              ElementsAre(relay + "ClientContext", relay + "Config", relay + "CounterConfig",
                          relay + "CrossVrfClientBinding", relay + "IntfConfig",
                          relay + "IntfCounterConfig", relay + "IntfStatus", relay + "Status",
                          legacy + "Config", legacy + "IntfConfig"));
}

TEST(Registry, SaysWhatMembersAndChildrenAreMadeFrom) {
  struct {
    std::string owner;
    char const *attr, *keyName, *argName, *argTypeName;
  } const cases[] = {
      {relay + "Config", "intfConfig", "name", "name", "Zel::Name"},
      {relay + "Status", "intfStatus", "intfId", "intfId", "Plix::IntfId"},
      {relay + "ClientContext", "crossVrfClientBinding", "chaddr", "chaddr", "Plix::EthAddr"},
      {relay + "Status", "aclStatusService", "", "name", "Zel::Name"},
  };
  for (auto const& c : cases) {
    SCOPED_TRACE(c.attr);
    Zel::ZelTypeAttr const& attrs = *ZelType::typeNode(c.owner)->type_Attr();
    auto const attr = attrs.attr(c.attr);
    EXPECT_EQ(attr->keyName(), c.keyName);
    // The key name is looked up in the owner. Config finds its inherited name, but Status has no
    // intfId and ClientContext no chaddr, so for these keyAttr() must be null.
    EXPECT_EQ(attr->keyAttr(), attrs.attr(c.keyName).ptr());
    // A child that is no collection has no key name but is still made from a name, as
    // aclStatusService shows.
    EXPECT_EQ(attr->argName(), c.argName);
    EXPECT_EQ(attr->argTypeName(), c.argTypeName);
  }
}

TEST(Registry, CreatesByNameExactlyTheEntitiesThatAreBuiltFromOne) {
  for (Type const& expected : expectedTypes) {
    SCOPED_TRACE(expected.fullName);
    ZelType const* const type = ZelType::typeNode(expected.fullName);
    // Value types and the entities built from an intfId or chaddr cannot be made from a name alone
    // and must refuse it.
    if (expected.constructor != "name Zel::Name") {
      EXPECT_THROW(type->newEntity("x", nullptr), Zel::InternalException);
      continue;
    }
    auto const entity = type->newEntity("x", nullptr);
    EXPECT_EQ(entity->fwkType(), type);
    // With no parent the path is just the name under the root.
    EXPECT_EQ(entity->fullName(), "/x");
    EXPECT_EQ(entity->references(), 1);
  }
}

TEST(Registry, AnswersNoneForUnknownNamesAndRefusesTakenOnes) {
  ZelType const* const config = ZelType::typeNode(relay + "Config");
  EXPECT_EQ(ZelType::typeNode("Config"), nullptr);
  EXPECT_FALSE(config->type_Attr()->attr("missing"));
  EXPECT_THROW(ZelType::typeNodeIs(config, legacy + "Config"), Zel::NameInUseException);
  // The refused call must not have renamed the type on its way.
  EXPECT_EQ(config->fullTypeName(), relay + "Config");
  EXPECT_THROW(Zel::ZelAttr::ZelAttrIntrospectionFlags(0x40), Zel::RangeException);
}

}  // namespace
