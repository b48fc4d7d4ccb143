// What happens around every received record, and the envelope that one may come in.
#include <limits>

#include "tests/attrlog/Harness.h"

namespace AttrLogTest {
namespace {

// Goes around the typed writers, so that a payload may be too short, too long or contradictory.
// Entity 5, which is ownId(1), is the one that Attached sets up.
Record raw(AttributeId aid, std::string_view payload) { return {{ownId(1), aid}, bytes(payload)}; }

TEST(Input, OnlyTheReceivedChangeGoesWithoutEcho) {
  Attached<Config> const a;
  auto const observer = Support::record(a.entity);
  // Reverts the received value from within the reaction to it. The peer believes in true, so this
  // second change must be sent although it happens during input.
  observer->action = [&] { a.entity->alwaysOnIs(false); };
  a.end->feed({record(a.id, 260, true)});
  Records const reply = a.end->take();
  ASSERT_EQ(outline(reply), "260");
  EXPECT_EQ(reply[0].payload, bytes("00"));

  // The mark that suppresses the echo is normally used up by the reaction. With no reaction it has
  // to be cleared all the same, or the local change that follows would be swallowed.
  a.end->feed({record(a.id, 259, false)});  // changes nothing, so no reaction has run
  a.entity->circuitIdOptOnIs(true);
  EXPECT_EQ(outline(a.end->take()), "259");
}

TEST(Input, AnActiveAdapterTakesNoSecondRecord) {
  Attached<Config> const a;
  a.adapter->flagIs(Flag::isActive, true);
  EXPECT_EQ(a.end->refusal(record(a.id, 260, true)), "entity reactor is already active");
  // This record did not set the flag, so its refusal must not clear it either.
  EXPECT_TRUE(a.adapter->flag(Flag::isActive));
  EXPECT_FALSE(a.entity->alwaysOn());
}

TEST(Input, APeerThatMayNotWriteIsRefusedDownTheWholeTree) {
  Attached<Config> const a(Flag::readOnlyRemote);
  auto const intf = a.entity->intfConfigIs("eth0");
  auto const child = intf->zelNboAttrLogSa(a.end->out());
  // ownId(2) is the id issued when the interface was created. The child was never given the flag
  // itself; it got it from its parent.
  EXPECT_EQ(a.end->refusal(record(ownId(2), 262, 1)),
            "write-update from readonly proxy: /e/intfConfig/eth0 peerName: far end");
  EXPECT_EQ(intf->smartRelay(), srDefault);
  EXPECT_FALSE(child->flag(Flag::isActive));
}

TEST(Input, SuchAPeerIsStillAnsweredAndCanBeAllowedToWrite) {
  Attached<Config> const a(Flag::readOnlyRemote);
  // Calls the adapter directly and not through the endpoint, which stays open and can accept the
  // record fed further down.
  a.adapter->handleAttrDeserialization(260, {}, 1, inputOf(record(a.id, 260, true)));
  EXPECT_EQ(outline(a.end->take()), "260");
  a.adapter->convertedToWritable(true);
  a.end->feed({record(a.id, 260, true)});
  EXPECT_TRUE(a.entity->alwaysOn());
}

TEST(Input, AnUnknownEnumerationNumberIsCountedAndStored) {
  Attached<IntfConfig> const a;
  // 2 is the highest number this enumeration knows, 3 the first beyond it. The stored value stays
  // 3 and is not mapped to a default.
  a.end->feed({record(a.id, 262, 2)});
  EXPECT_EQ(a.end->unknownEnums(), 0U);
  a.end->feed({record(a.id, 262, 3)});
  EXPECT_EQ(a.end->unknownEnums(), 1U);
  EXPECT_EQ(static_cast<unsigned>(a.entity->smartRelay()), 3U);
}

TEST(Input, ARecordThatCannotBeStoredIsRefusedAndChangesNothing) {
  struct Case {
    Ptr<Entity> entity;
    Record record;
    char const* reason;
  };
  // The first seven cases name an attribute that cannot be set or removed this way, the next three
  // end too early, and the last carries a name of 101 bytes where 100 are allowed. The smallest
  // 32-bit id has no positive counterpart, so it must be reported without being negated.
  Case const cases[] = {
      {make<IntfCounterConfig>(Plix::IntfId()), raw(258, "00000000"), "attribute id 258"},
      {make<Status>("e"), raw(268, "00000001"), "attribute id 268"},
      {make<Status>("e"), raw(-259, "01"), "attribute id -259"},
      {make<IntfConfig>("e"), raw(-261, ""), "attribute id -261"},
      {make<Config>("e"), raw(std::numeric_limits<AttributeId>::min(), ""), "id -2147483648"},
      {make<Config>("e"), raw(AttrId::unmounted, ""), "attribute id 138"},
      {make<Acl::StatusService>("e"), raw(258, ""), "attribute id 258"},
      {make<Status>("e"), raw(261, "01020304"), "8 bytes wanted, 4 left"},
      {make<Legacy::Config>("e"), raw(258, "0a000001"), "1 bytes wanted, 0 left"},
      {make<Config>("e"), raw(258, "00000004 'eth0'"), "8 bytes wanted, 0 left"},
      {make<IntfConfig>("e"), record(ownId(1), 260, String8(std::string(101, 'v'))),
       "VrfName::bytes > 100 not allowed"}};
  for (Case const& c : cases) {
    auto const end = make<End>();
    auto const adapter = end->attach(c.entity);
    std::uint32_t const changes = c.entity->changeCount();
    EXPECT_THAT(end->refusal(c.record), HasSubstr(c.reason));
    EXPECT_EQ(c.entity->changeCount(), changes) << c.reason;
    // A flag left set here would make the adapter refuse its next record as already active.
    EXPECT_FALSE(adapter->flag(Flag::isActive)) << c.reason;
  }
}

TEST(Input, TheNextRecordIsFoundHoweverLittleOfTheLastWasRead) {
  Attached<Config> const a;
  // Three records in one input: the first has bytes left over after its bool, the second is for an
  // entity that nobody knows. Neither may shift the start of the third.
  a.end->feed({raw(259, "01 'more than a bool'"), record(peerId(9), 260, String8("for nobody")),
               raw(260, "01")});
  EXPECT_TRUE(a.entity->circuitIdOptOn() && a.entity->alwaysOn());
  EXPECT_EQ(a.end->skippedRecords(), 1U);
}

TEST(Input, AnAdapterWithoutAConnectionOrAnEntityDoesNotCrash) {
  Attached<Config> const gone;
  gone.end->close();
  // The null input shows that the adapter gives up before it reads anything.
  gone.adapter->handleAttrDeserialization(260, {}, 1, nullptr);
  gone.adapter->handleAttrTransaction(258, Marker::begin, 0);
  gone.adapter->zelInstantiateSerialize();
  EXPECT_THROW(gone.adapter->doSerializeOrphan(), InternalException);
  EXPECT_THAT(gone.end->take(), IsEmpty());

  Attached<Config> const unbound;
  unbound.adapter->notifierIs(nullptr);
  EXPECT_THROW(unbound.adapter->onAlwaysOn(), InternalException);
  // A transaction marker is accepted without an entity, whereas a value needs one to be stored in.
  unbound.end->feed({marker(unbound.id, 258, Marker::end)});
  EXPECT_THAT(unbound.end->refusal(record(unbound.id, 260, true)), HasSubstr("has no entity"));
}

TEST(Envelope, TheFirstChildAttributeThatTheClassKnowsIsTaken) {
  // An envelope starts with two 16-bit offsets, both counted from the start of the payload: the
  // end of the id list and the place of the entity id, where 0 stands for no filler. Here 0x14 is
  // 20, which is 4 bytes of offsets and four ids of 4 bytes. The word ffffffff follows, then the
  // key and entity id 7, which is peerId(1).
  Attached<Config> const a;
  // 300 is unknown and 259 a scalar; 258 is taken, so that 262 is never looked at.
  a.end->feed({raw(144,
                   "0014 0000 0000012c 00000103 00000102 00000106 ffffffff"
                   "00000004 'eth0' 0000000000000007")});
  ASSERT_TRUE(a.entity->intfConfig("eth0"));
  EXPECT_EQ(a.end->reactor(peerId(1))->zelNotifierEntity(), a.entity->intfConfig("eth0").ptr());

  // The id that is taken decides whether a word follows, and a removal has no filler.
  a.end->feed({raw(144, "000c 0040 fffffefe 00000102 00000004 'eth0'")});
  EXPECT_TRUE(a.entity->intfConfig().empty());
  // Neither the creation nor the removal goes back to the peer that asked for them.
  EXPECT_THAT(a.end->drain(), IsEmpty());
}

TEST(Envelope, FillerBetweenTheKeyAndTheEntityIdIsSkipped) {
  Attached<Config> const a;
  // 0x17 is 23: 4 bytes of offsets, 4 of id, 4 for the word, 5 of key and 6 of filler. Entity ids
  // 7 and 11 are peerId(1) and peerId(2).
  a.end->feed({raw(144, "0008 0017 00000102 00000000 00000001 'a' 'filler' 0000000000000007"),
               raw(-144, "0008 0017 00000106 00000000 00000001 'b' 'filler' 000000000000000b")});
  ASSERT_EQ(a.end->reactorCount(), 3U);
  EXPECT_EQ(a.end->reactor(peerId(1))->entity().fullName(), "/e/intfConfig/a");
  EXPECT_EQ(a.end->reactor(peerId(2))->entity().fullName(), "/e/serviceAclTypeVrfMap/b");
}

TEST(Envelope, OneThatNamesNothingKnownIsSkippedAndCounted) {
  Attached<Legacy::Config> const a;
  // The first two have an empty id list, as it ends at 4, right behind the offsets. The third
  // names 258, which in this class is a set of addresses and not a child.
  a.end->feed({raw(144, "0004 0000 00000000"), raw(-144, "0004 0000"),
               raw(144, "0008 0000 00000102 00000000 0a000001 01")});
  EXPECT_EQ(a.end->skippedRecords(), 3U);
  EXPECT_TRUE(a.entity->serverIp().empty());

  Attached<IntfConfig> const childless;
  // A single byte could not even hold the offsets. It is skipped and not refused because a class
  // without child attributes does not read the envelope.
  childless.end->feed({raw(144, "ff")});  // not even opened
  EXPECT_EQ(childless.end->skippedRecords(), 1U);
}

TEST(Envelope, LengthsThatLeadBackwardsOrOutOfTheRecordAreRefused) {
  // In turn: a list ending at 3 would lie within the offsets, 9 is beyond the 8 bytes present, and
  // 6 cuts an id in two. In the last two the key ends at 17 and the payload at 25, so an entity id
  // at 16 overlaps the key and one at 26 starts outside.
  std::pair<char const*, char const*> const cases[] = {
      {"0003 0000 00000000", "length is outside the record"},
      {"0009 0000 00000102", "length is outside the record"},
      {"0006 0000 00000102 00000000", "ends in an id"},
      {"0008 0010 00000102 00000000 00000001 'a' 0000000000000007", "begins inside its key"},
      {"0008 001a 00000102 00000000 00000001 'a' 0000000000000007", "is past its 25 bytes"}};
  for (auto const& [payload, reason] : cases) {
    Attached<Config> const a;
    EXPECT_THAT(a.end->refusal(raw(144, payload)), HasSubstr(reason));
    EXPECT_TRUE(a.entity->intfConfig().empty());
  }
}

}  // namespace
}  // namespace AttrLogTest
