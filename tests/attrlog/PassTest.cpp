// Flow-outs, the passes that empty them and the scheduling of those passes.
#include "tests/attrlog/Harness.h"

namespace AttrLogTest {
namespace {

// Returns what the adapter holds afterwards, not what createFlowOut() answers. If a flow-out is
// already pending, that older one comes back, which a later test relies on.
template <class X>
auto openFlowOut(Attached<X> const& a, AttributeId start) {
  a.end->createFlowOut(a.adapter, {}, false, start);
  return a.adapter->flowOut();
}

TEST(FlowOut, EverythingFromItsStartOnIsPending) {
  // In these words 0x02, 0x04 and 0x08 mean that a set (258, 259, 260) has synced, so a clear bit
  // is pending work, while 0x10 and 0x20 mean that 261 and 262 are dirty. Start 260 leaves the
  // first two synced, clears the third and sets both dirty bits: 0x02 + 0x04 + 0x10 + 0x20 = 0x36.
  // With nothing pending the word is 0x0e, not zero.
  std::pair<AttributeId, std::uint32_t> const cases[] = {
      {0, 0x30},   {258, 0x30}, {260, 0x36}, {261, 0x3e}, {262, 0x2e}, {FlowOut::nothing, 0x0e},
      {-258, 0x0e}};  // compared without a sign
  for (auto const& [start, bits] : cases) {
    Attached<IntfConfig> const a;
    auto const pending = openFlowOut(a, start);
    EXPECT_EQ(pending->zelDirtyBitSet0().value(), bits) << start;
    EXPECT_EQ(pending->hasDirtyAttributes(), bits != 0x0e) << start;
  }
}

// The bookmark is stored for 258 and the value iterator for 261. Freeing looks at the attribute
// the flow-out stands at and releases just what that one owns: 259 and 262 own nothing, so both
// survive. An owner of 0 means that nothing is stored, and freeing twice does no harm.
TEST(FlowOut, ResumeStateBelongsToTheAttributeThatStoredIt) {
  Attached<IntfConfig> const a;
  auto const pending = openFlowOut(a, FlowOut::nothing);
  pending->bookmarkIs(258, server(1));
  pending->valueIterIs(261, String8("text").begin());
  EXPECT_FALSE(pending->bookmarkDeq<Plix::Ip6Addr>(259));

  auto const ownersAfterFreeing = [&](AttributeId position) {
    pending->attrIdIs(position);
    a.adapter->freeResyncState(pending);
    return std::pair(pending->bookmarkOwner(), pending->valueIterOwner());
  };
  EXPECT_EQ(ownersAfterFreeing(259), std::pair(258, 261));
  EXPECT_EQ(ownersAfterFreeing(262), std::pair(258, 261));
  EXPECT_EQ(ownersAfterFreeing(261), std::pair(258, 0));
  EXPECT_EQ(ownersAfterFreeing(258), std::pair(0, 0));
  EXPECT_EQ(ownersAfterFreeing(258), std::pair(0, 0));
}

// A log of one byte ends the first round after the begin marker and one server, so the peer is
// left with an open 258.
TEST(FlowOut, AFullOneSupersedesAPartialOneAndAbortsWhatThatLeftHalfSent) {
  Attached<Legacy::Config> const a({}, 1);
  for (int host : {1, 2}) a.entity->newServerIp(address(host), true);
  auto const partial = openFlowOut(a, 258);
  EXPECT_EQ(outline(a.end->round()), "begin(258) 258");
  // Asking for the full flow-out leaves the partial one in place; it is doThis() that replaces it.
  // The count stays at one, and the abort has to precede the new begin marker because the first
  // one never got its end.
  EXPECT_EQ(openFlowOut(a, 0), partial);

  a.adapter->doThis();
  EXPECT_NE(a.adapter->flowOut(), partial);
  EXPECT_EQ(a.end->flowOutCount(), 1U);
  EXPECT_EQ(outline(a.end->drain()),
            "abort(258) begin(258) 258 258 end(258) begin(259) end(259) begin(260) end(260) 261");
}

// An empty set or collection still sends its two markers, so the peer learns that it is empty. An
// absent single child is sent as its negated id, such as -262. Status skips from 267 to 269
// because 268 has no step in a pass.
TEST(Pass, AWholeEntityGoesOutInTheOrderOfItsIdsWhateverTheRoom) {
  std::pair<Ptr<Entity>, char const*> const cases[] = {
      {make<IntfCounterConfig>(Plix::IntfId()), "259"},
      {make<CounterConfig>("e"), "begin(258) end(258) 259 260"},
      {make<IntfConfig>("e"),
       "begin(258) end(258) begin(259) end(259) begin(260) end(260) 261 262"},
      {make<Config>("e"), "begin(258) end(258) 259 260 261 -262"},
      {make<IntfStatus>(Plix::IntfId()), "259 260 261 262"},
      {make<Status>("e"), "begin(258) end(258) 259 260 261 262 263 264 265 266 267 269 -270"},
      {make<CrossVrfClientBinding>(Plix::EthAddr()), "259 260 261"},
      {make<ClientContext>("e"), "begin(258) end(258)"},
      {make<Legacy::IntfConfig>("e"), "258 259 260"},
      {make<Legacy::Config>("e"),
       "begin(258) end(258) begin(259) end(259) begin(260) end(260) 261"},
      {make<Acl::StatusService>("e"), ""}};
  // With a capacity of one the first record already fills the log and the work is spread over many
  // passes. The joined output must equal what a single roomy pass writes.
  for (std::size_t const capacity : {std::size_t{1}, Out::defaultCapacity}) {
    for (auto const& [entity, expected] : cases) {
      auto const end = make<End>(capacity);
      end->attach(entity)->doThis();
      EXPECT_EQ(outline(end->drain()), expected);
      EXPECT_EQ(end->flowOutCount(), 0U);
    }
  }
}

// The answer is the step to go on with, or 0 when the pass is through. A start that is a step is
// worked even on a full log, whereas 0 is no step, so there the log is checked before 258.
// Starting at 268 or 271, which name no step, writes nothing and answers 0 although the flow-out
// still has work.
TEST(Pass, ItSaysWhereToResume) {
  struct Case {
    AttributeId start;
    bool isLogFull;
    AttributeId resumeAt;
    char const* written;
  };
  Case const cases[] = {{0, true, 258, ""},       {0, false, 259, "begin(258) end(258)"},
                        {259, true, 260, "259"},  // the step that it starts at is always worked
                        {267, false, 269, "267"}, {268, false, 0, ""},
                        {270, false, 0, "-270"},  {271, false, 0, ""}};
  for (Case const& c : cases) {
    Attached<Status> const a({}, 1);
    // This change is written at once and fills the log of one byte. Its record comes first in the
    // output and is skipped below by adding the flag to the iterator.
    if (c.isLogFull) a.entity->runControlIs(true);
    openFlowOut(a, 0);
    EXPECT_EQ(a.adapter->handleAttrFlowOut(c.start), c.resumeAt) << c.start;
    Records const records = a.end->take();
    EXPECT_EQ(outline({records.begin() + c.isLogFull, records.end()}), c.written) << c.start;
  }
}

// The empty walk of 258 writes two markers and so fills the log. The answer is then the next step,
// 259, even though the pending work is at 261; with nothing pending it is 0 and no further pass is
// needed.
TEST(Pass, AWalkThatFillsTheLogIsFollowedOnlyByWhatIsStillPending) {
  for (bool const isMorePending : {false, true}) {
    Attached<IntfConfig> const a({}, 1);
    // The bits are a handle on the flow-out's own state, so changing this local object changes
    // what the pass finds.
    auto bits = openFlowOut(a, FlowOut::nothing)->zelDirtyBitSet0();
    bits.zelServerIpHasSyncedIs(false);
    bits.zelIsCircuitIdDirtyIs(isMorePending);
    EXPECT_EQ(a.adapter->handleAttrFlowOut(258), isMorePending ? 259 : 0);
  }
}

// Both calls write to the same one-byte log without emptying it. The first stops after one member
// and names 258 again, since answering 0 would lose the second member. The next call starts at 258
// and therefore finishes it although the log is full.
TEST(Pass, ALastStepThatIsNotDoneIsResumed) {
  Attached<ClientContext> const a({}, 1);
  a.entity->newCrossVrfClientBinding(Plix::EthAddr("02:00:00:00:00:01"));
  a.entity->newCrossVrfClientBinding(Plix::EthAddr("02:00:00:00:00:02"));
  EXPECT_EQ(a.adapter->handleAttrFlowOut(0), 0);  // no flow-out, so nothing to do
  openFlowOut(a, 0);
  EXPECT_EQ(a.adapter->handleAttrFlowOut(0), 258);
  EXPECT_EQ(a.adapter->handleAttrFlowOut(258), 0);
  EXPECT_EQ(outline(a.end->take()), "begin(258) 258 258 end(258)");
}

// Pending aborts count as dirty by themselves, with all attribute bits at rest. A start of 268
// works no step, yet both aborts are written and cleared. Their order among themselves is left
// open.
TEST(Pass, AbortsGoFirstEvenIfNoStepIsNamed) {
  Attached<Status> const a;
  auto const pending = openFlowOut(a, FlowOut::nothing);
  pending->pendingAbortIs(258);
  pending->pendingAbortIs(270);
  EXPECT_TRUE(pending->hasDirtyAttributes());
  EXPECT_EQ(a.adapter->handleAttrFlowOut(268), 0);
  EXPECT_THAT(a.end->take(), testing::UnorderedElementsAre(marker(a.id, 258, Marker::abort),
                                                           marker(a.id, 270, Marker::abort)));
  EXPECT_FALSE(pending->hasDirtyAttributes());
}

// The pass begins at 259, which is not pending, and raises at 260 because a read-only adapter may
// not write. The flag and the room waiver must be undone on the way out, and the position must
// stay at 260. The scheduler turns the exception into a failed state.
TEST(Pass, OneThatRaisesRestoresItsFlagAndStaysAtTheStep) {
  Attached<Config> const a(Flag::readOnlyLocal);
  auto const pending = openFlowOut(a, 260);
  EXPECT_THROW(a.adapter->handleAttrFlowOut(259), ReadOnlyException);
  EXPECT_FALSE(a.adapter->flag(Flag::handlingScheduledFlowOut));
  EXPECT_FALSE(a.end->out()->isRoomWaived());
  EXPECT_EQ(pending->attrId(), 260);
  EXPECT_EQ(a.end->runFlowOuts(), End::State::failed);
}

// The first round fills the log with 260 and leaves 261 for later. Then 259 becomes dirty, which
// lies behind the point of resumption: the next pass goes on with 261, and another one must follow
// to fetch 259.
TEST(Scheduler, WorkLeftBehindAPassIsNotDropped) {
  Attached<Config> const a(Flag::deferOutput, 1);
  a.entity->alwaysOnIs(true);
  a.entity->smartRelayGlobalIs(true);
  EXPECT_EQ(outline(a.end->round()), "260");
  a.entity->circuitIdOptOnIs(true);
  EXPECT_EQ(outline(a.end->drain()), "261 259");
  EXPECT_FALSE(a.end->hasOutputWaiting());
}

// While muted, the pending 260 must not be reported as waiting output, or a caller that loops
// until nothing waits would never end. The work itself is kept, so unmuting is enough to get it
// sent, without a new change.
TEST(Scheduler, AMutedAdapterKeepsItsWorkWithoutSpinningOrHoldingUpOthers) {
  Attached<Config> const a(Flag::deferOutput);
  auto const status = make<Status>("s");
  a.end->attach(status, Flag::deferOutput);
  a.entity->alwaysOnIs(true);
  status->runControlIs(true);

  a.adapter->flagIs(Flag::outputMuted, true);
  EXPECT_EQ(outline(a.end->round()), "259");
  EXPECT_FALSE(a.end->hasOutputWaiting());
  a.adapter->flagIs(Flag::outputMuted, false);
  EXPECT_EQ(outline(a.end->round()), "260");
}

// The hostname alone has 1048576 bytes against a log of 64. A record that waited until it fitted
// would wait forever.
TEST(Scheduler, ARecordFarLargerThanTheLogGetsThrough) {
  Link link(64);
  auto const intf = make<IntfConfig>("e");
  VrfHostnamePair const huge(L3::VrfName("red"), std::string(1 << 20, 'h'));
  intf->serverHostnameIs(huge, true);
  EXPECT_TRUE(link.mirror(intf)->serverHostname(huge));
}

}  // namespace
}  // namespace AttrLogTest
