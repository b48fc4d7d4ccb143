// A circuit id travels in pieces.
#include "tests/attrlog/Harness.h"

namespace AttrLogTest {
namespace {

constexpr AttributeId circuitId = 261;

// The record carries neither a length nor text, unlike the pieces of a string that has content. It
// must still be sent, as the peer would otherwise keep the old value.
TEST(StringOutput, AnEmptyStringIsOneEmptyPiece) {
  Attached<IntfConfig> const a;
  a.entity->circuitIdIs("");
  EXPECT_EQ(a.end->take(), Records{record(a.id, circuitId)});
}

// 49152 is one and a half times the 32768 bytes of a full piece. At that room onCircuitId() writes
// and returns true; one byte less and it returns false, leaving the work to a flow-out.
TEST(StringOutput, AFirstPieceGoesAtOnceOnlyWithPlentyOfRoom) {
  Attached<IntfConfig> const roomy({}, 49152);
  EXPECT_TRUE(roomy.adapter->onCircuitId());
  EXPECT_EQ(roomy.end->take(), Records{piece(roomy.id, circuitId, 1, "e")});

  Attached<IntfConfig> const tight({}, 49151);
  std::uint32_t const touches = tight.entity->touchCount();
  EXPECT_FALSE(tight.adapter->onCircuitId());
  EXPECT_THAT(tight.end->take(), IsEmpty());
  auto const pending = tight.adapter->flowOut();
  // 0x1e is the resting word 0x0e plus 0x10, the dirty bit of the circuit id.
  EXPECT_EQ(pending->zelDirtyBitSet0().value(), 0x1eU);
  EXPECT_EQ(pending->outstandingKeys(), 1U);
  EXPECT_EQ(tight.end->drain(), Records{piece(tight.id, circuitId, 1, "e")});
  // The refused attempt and the pass that later sends the value together count as one touch.
  EXPECT_EQ(tight.entity->touchCount(), touches + 1);
}

// The string has 32768 + 4 bytes, so the second piece holds only "tail". With 32767 bytes free it
// still waits, because the room asked for is that of a full piece and not of the four bytes at
// hand. The number in a piece is what was left before it: 32772, then 4.
TEST(StringOutput, LaterPiecesWaitForAPassAndForRoomForAWholePiece) {
  constexpr std::size_t firstRecord = 24 + 4 + 32768;
  std::string const head(32768, 'a');
  for (std::size_t const free : {32767U, 32768U}) {
    Attached<IntfConfig> const a({}, firstRecord + free);
    a.entity->circuitIdIs(head + "tail");
    EXPECT_EQ(a.end->out()->pending().size(), firstRecord);

    Records records = a.end->round();
    EXPECT_EQ(records.size(), free == 32768 ? 2U : 1U);
    for (Record const& later : a.end->drain()) records.push_back(later);
    EXPECT_EQ(records,
              (Records{piece(a.id, circuitId, 32772, head), piece(a.id, circuitId, 4, "tail")}));
    EXPECT_FALSE(a.adapter->flowOut());
  }
}

// The newer values have 0, 2, 8 and 12 bytes. The last is as long as the old one, so the receiver
// cannot tell them apart by length and must drop the half that it holds. One single notification
// shows that neither the old value nor a mixture was ever stored.
TEST(StringOutput, AChangeWhileAnOlderValueIsPartlySentArrivesAsTheNewValueAlone) {
  for (char const* const newer : {"", "xy", "ABCDEFGH", "ABCDEFGHIJKL"}) {
    for (bool const isResent : {false, true}) {
      SCOPED_TRACE(newer);
      Link link(4);
      auto const intf = make<IntfConfig>("e");
      auto const replica = link.mirror(intf);
      auto const observer = Support::record(replica);
      intf->circuitIdIs("abcdefghijkl");
      link.step();
      ASSERT_EQ(link.sink->flowInCount(), 1U);

      intf->circuitIdIs(newer);
      // A resynchronisation of the whole entity on top of the change must lead to the same result.
      if (isResent) intf->zelNboAttrLogSa(link.source->out())->doThis();
      link.settle();
      EXPECT_EQ(replica->circuitId(), newer);
      EXPECT_EQ(observer->calls(), Calls{"circuitId"});
      EXPECT_EQ(link.sink->flowInCount(), 0U);
    }
  }
}

// The first round sends one piece of two. Without the abort the receiver would take the first
// piece of the new run for the missing rest of the old one.
TEST(StringOutput, OneThatIsSentAfreshWhilePartlySentIsAbortedFirst) {
  Attached<Legacy::IntfConfig> const a({}, 4);
  a.entity->circuitIdIs("abcdefgh");
  EXPECT_EQ(outline(a.end->round()), "259");
  a.adapter->doThis();
  EXPECT_EQ(outline(a.end->drain()), "abort(259) 258 259 259 260");
}

// "abcdef", of which the first two bytes have arrived.
class StringInput : public testing::Test {
 protected:
  // The six is the length of the whole string and "ab" its first part, so four bytes are
  // outstanding when a test begins. This runs after both members exist, and the adapter must be
  // declared before the record that reads its id.
  StringInput() { a.end->feed({piece(a.id, circuitId, 6, "ab")}); }

  Attached<IntfConfig> const a;
  Record const rest = piece(a.id, circuitId, 4, "cdef");
};

// An empty piece in the middle adds nothing; it does not count as a complete empty string. Until
// the last bytes are in, the entity keeps its initial "e" and no observer is called. What has
// arrived is not sent back.
TEST_F(StringInput, PiecesAreStoredInOneStepOnceAllHaveArrived) {
  auto const observer = Support::record(a.entity);
  a.end->feed({record(a.id, circuitId), piece(a.id, circuitId, 4, "cd")});
  EXPECT_EQ(a.entity->circuitId(), "e");
  EXPECT_EQ(a.adapter->msgChannel()->mode(), MsgChannel::Mode::content);

  a.end->feed({piece(a.id, circuitId, 2, "ef")});
  EXPECT_EQ(a.entity->circuitId(), "abcdef");
  EXPECT_EQ(observer->calls(), Calls{"circuitId"});
  EXPECT_EQ(a.end->flowInCount(), 0U);
  EXPECT_THAT(a.end->drain(), IsEmpty());
}

TEST_F(StringInput, ItsOwnAbortOrEndMarkerDropsWhatHasArrived) {
  for (Marker const type : {Marker::abort, Marker::end}) {
    a.end->feed({marker(a.id, circuitId, type)});
    EXPECT_EQ(a.end->flowInCount(), 0U);
    // After the drop a piece of length one is a complete value by itself. The second piece
    // restores the fixture's half-received state for the next turn of the loop.
    a.end->feed({piece(a.id, circuitId, 1, "x"), piece(a.id, circuitId, 6, "ab")});
    EXPECT_EQ(a.entity->circuitId(), "x");
  }
}

// A begin marker for the circuit id itself is among these and also keeps the two bytes. The rest
// then completes the string.
TEST_F(StringInput, OtherMarkersLeaveItAlone) {
  a.end->feed({marker(a.id, 258, Marker::begin), marker(a.id, 258, Marker::end),
               marker(a.id, 259, Marker::abort), marker(a.id, circuitId, Marker::begin), rest});
  EXPECT_EQ(a.entity->circuitId(), "abcdef");
}

// The piece "x" arrives between the markers of 258 and reuses the state that the begin marker
// opened. The end marker must still remove the server that was not named again, without dropping
// the "x" that the "y" completes.
TEST_F(StringInput, ItTakesOverTheInputStateOfAResynchronisationWhichStillSweeps) {
  a.entity->newServerIp(server(1), true);
  a.end->feed({rest, marker(a.id, 258, Marker::begin), piece(a.id, circuitId, 2, "x"),
               marker(a.id, 258, Marker::end), piece(a.id, circuitId, 1, "y")});
  EXPECT_EQ(a.entity->circuitId(), "xy");
  EXPECT_TRUE(a.entity->serverIp().empty());
  EXPECT_EQ(a.end->flowInCount(), 0U);
}

// The local value is overwritten when the string completes and is never sent, so the two sides
// agree on the peer's value. The change of 262 has no such conflict and goes out as usual.
TEST_F(StringInput, ALocalChangeOfItYieldsButOtherAttributesDoNot) {
  a.entity->circuitIdIs("local");
  a.entity->smartRelayIs(srOn);
  a.end->feed({rest});
  EXPECT_EQ(outline(a.end->drain()), "262");
  EXPECT_EQ(a.entity->circuitId(), "abcdef");
}

// Called with 8, the adapter answers with the entity's own value and leaves the input unread, as
// the position of 0 shows. The second half checks the same for a pass: the stored "e" is sent
// while the peer's string is still incomplete.
TEST_F(StringInput, ItHoldsUpNeitherAPassNorAnAnswer) {
  Records const own = {piece(a.id, circuitId, 1, "e")};
  auto const in = inputOf(rest);
  a.adapter->handleAttrDeserialization(circuitId, {}, 8, in);
  EXPECT_EQ(a.end->take(), own);
  EXPECT_EQ(in->position(), 0U);

  a.end->createFlowOut(a.adapter, {}, false, FlowOut::nothing);
  a.adapter->flowOut()->zelDirtyBitSet0().zelIsCircuitIdDirtyIs(true);
  EXPECT_EQ(a.end->drain(), own);
}

// The reply is made after the string has been stored, so it is a new change. It must not be held
// back as a local change made during the arrival is.
TEST_F(StringInput, AnObserversReplyToItIsSent) {
  auto const observer = Support::record(a.entity);
  observer->action = [&] { a.entity->circuitIdIs("no"); };
  a.end->feed({rest});
  EXPECT_EQ(a.end->drain(), Records{piece(a.id, circuitId, 2, "no")});
}

}  // namespace
}  // namespace AttrLogTest
