// Whether a change is written now, later or never, and what becomes of one that cannot be.
#include "Zel/registry/ZelAttr.h"
#include "tests/attrlog/Harness.h"

namespace AttrLogTest {
namespace {

// One writer of each kind, on an entity with something to say.
struct Writer {
  char const* kind;
  Ptr<Entity> entity;
  AttributeId aid;
  // Names the member for the set and the collection; the other writers leave it null.
  void* key = nullptr;

  void run(Adapter& adapter) const { adapter.doNotification(aid, key); }
};

std::vector<Writer> writers() {
  // Static, because the returned writers keep bare pointers to these keys and use them after this
  // function has returned.
  static VrfIpPair address = server(1);
  static Name name = "eth0";
  return {{"scalar", make<Config>("e"), 260},
          {"string", make<IntfConfig>("e"), 261},
          {"set", make<IntfConfig>("e"), 258, &address},
          {"collection", make<Config>("e"), 258, &name},
          {"child", make<Config>("e"), 262}};
}

TEST(Gate, TheseFlagsStopEveryWriterWithoutLeavingAnythingPending) {
  struct Case {
    Zel_BitSet set, cleared;
    bool staysActive = false;
  };
  // A suppressed notification uses up `isActive`, so the flag is gone afterwards in the cases that
  // set it. With `syncModeChanging` beside it the flag has to survive, which is what the last case
  // expects.
  Case const cases[] = {{Flag::outputMuted, {}},
                        {Flag::resyncMark, {}},
                        {{}, Flag::outputEnabled},
                        {Flag::isActive, {}},
                        {Flag::isActive | Flag::readOnlyLocal, {}},
                        {Flag::outputMuted | Flag::readOnlyLocal, {}},
                        {Flag::syncModeChanging, {}},
                        {Flag::syncModeChanging | Flag::isActive, {}, true}};
  for (Case const& c : cases) {
    for (Writer const& writer : writers()) {
      SCOPED_TRACE(format("%s, flags %#x", writer.kind, c.set.value()));
      auto const end = make<End>();
      auto const adapter = end->attach(writer.entity);
      adapter->flagIs(c.set, true);
      adapter->flagIs(c.cleared, false);
      writer.run(*adapter);
      EXPECT_THAT(end->take(), IsEmpty());
      // A flowOut would mean that the change had been noted for a later pass. Its absence tells
      // "never" from "later", which an empty log alone could not.
      EXPECT_FALSE(adapter->flowOut());
      EXPECT_EQ(adapter->flag(Flag::isActive), c.staysActive);
    }
  }
}

TEST(Gate, WalksAndStringsTellNotNowFromNotAtAll) {
  // The second value is what a walk or a string writer must return: false asks to be called again,
  // true says that nothing is left to do. Only `syncModeChanging` is a reason to come back.
  for (auto const& [flag, isDone] : {std::pair{Flag::syncModeChanging, false},
                                     {Flag::outputMuted, true},
                                     {Flag::isActive, true}}) {
    Attached<IntfConfig> const a;
    a.entity->newServerIp(server(1), true);
    a.adapter->flagIs(flag, true);
    EXPECT_EQ(a.adapter->zelHandleServerIpSerializeColl(), isDone);
    EXPECT_TRUE(a.adapter->flag(flag));  // a walk is not the reaction that `isActive` waits for
    EXPECT_EQ(a.adapter->zelHandleCircuitIdSerialize(), isDone);
    EXPECT_THAT(a.end->take(), IsEmpty());
  }
}

TEST(Gate, AnAdapterThatHasLeftItsLogWritesAndKeepsNothing) {
  for (Writer const& writer : writers()) {
    auto const end = make<End>();
    // `readOnlyLocal` would normally turn a local change into a failure. Having left the log must
    // take precedence, and drain() also expects the endpoint to stay open.
    auto const adapter = end->attach(writer.entity, Flag::readOnlyLocal);
    adapter->doRemountSelf(nullptr);
    writer.run(*adapter);
    EXPECT_THAT(end->drain(), IsEmpty()) << writer.kind;
    EXPECT_FALSE(adapter->flowOut()) << writer.kind;
  }
}

TEST(Gate, DeferredChangesCollapseAndAreReadOnlyWhenWritten) {
  Attached<Status> const a(Flag::deferOutput);
  std::uint32_t const touches = a.entity->touchCount();
  for (unsigned hosts : {1U, 2U, 3U}) a.entity->numSmartRelayedHostsIs(hosts);
  a.entity->intfStatusIs(Plix::IntfId("eth0"));
  a.entity->intfStatusDel(Plix::IntfId("eth0"));
  EXPECT_THAT(a.end->take(), IsEmpty());
  // 0x402 has bits 1 and 10 set, and the drain below writes attributes 258 and 267: a bit's number
  // is the attribute id less 257. Five changes have shrunk to two bits, with no values kept beside
  // them.
  EXPECT_EQ(a.adapter->flowOut()->zelDirtyBitSet0().value(), 0x402U);
  EXPECT_EQ(a.entity->touchCount(), touches + 2);  // the member was looked up twice

  Records const records = a.end->drain();
  // The interface was added and deleted before the pass, so only its removal is sent. The number
  // of hosts is read at the time of writing, hence the last value, 3, and not three records.
  ASSERT_EQ(outline(records), "-258 267");
  EXPECT_EQ(records[1].payload, bytes("00000003"));
  EXPECT_EQ(a.entity->touchCount(), touches + 4);
}

TEST(Gate, AChangeWrittenWhileAFlowOutExistsIsNoLongerPending) {
  // With a capacity of 1, a single record fills the log and later changes must wait in a flowOut
  // until take() makes room.
  Attached<Legacy::Config> const a({}, 1);
  a.entity->serverIntfIs("eth0", true);  // fills the log
  a.entity->logVerboseIs(true);
  a.entity->serverIpIs(address(1), true);
  a.entity->serverIpIs(address(2), true);
  EXPECT_EQ(outline(a.end->take()), "259");

  // take() has emptied the log without running a pass, so this change is written at once although
  // an older one for the same attribute is pending. Writing it has to clear that pending bit, or
  // the drain at the end would send 261 again.
  a.entity->logVerboseIs(false);
  EXPECT_EQ(outline(a.end->take()), "261");
  a.entity->serverIpIs(address(1), false);
  EXPECT_EQ(a.end->take(), Records{record(a.id, 258, address(1), false)});
  // Pending set members are tracked by key: the direct write of address 1 removed only that one,
  // and address 2 is still owed.
  EXPECT_EQ(a.end->drain(), Records{record(a.id, 258, address(2), true)});
}

TEST(Gate, AReadOnlyChangeFailsTheEndpointAndOtherObserversStillHearOfIt) {
  Attached<Config> const a(Flag::readOnlyLocal);
  auto const observer = Support::record(a.entity);
  // The setter returns normally. The refusal is recorded on the endpoint instead of being thrown
  // at the code that made the change, so the observer gets its call too.
  a.entity->alwaysOnIs(true);
  EXPECT_EQ(observer->calls(), Calls{"alwaysOn"});
  EXPECT_EQ(a.end->state(), End::State::failed);
  EXPECT_THAT(a.end->reason().stdString(), HasSubstr("alwaysOn of /e"));
  EXPECT_THAT(a.end->take(), IsEmpty());
}

TEST(Gate, ReadOnlyHoldsForWalksAndWithoutADescriptorUntilItIsLifted) {
  Attached<Config> const a(Flag::readOnlyLocal);
  // Called directly, with no notification around it, the walk lets the exception through to its
  // caller.
  EXPECT_THROW(a.adapter->zelHandleIntfConfigSerializeColl(), ReadOnlyException);
  EXPECT_THROW(a.adapter->doThrowReadOnly(nullptr), ReadOnlyException);

  a.adapter->convertedToWritable(true);
  a.entity->intfConfigIs("eth0")->smartRelayIs(srOn);
  // The interface is created after the conversion, and its own attribute 262 goes out as well, so
  // the new child is writable too.
  EXPECT_EQ(outline(a.end->take()), "258 262");
}

TEST(Gate, AChangeThatMustWaitOnALogWithoutAConnectionIsNotLostSilently) {
  auto const config = make<Config>("e");
  auto const out = make<Out>(1U);
  // The null last argument leaves the adapter without an endpoint, so there is nothing that could
  // schedule a later pass.
  auto const adapter = config->zelNboAttrLogSaIs({}, Adapter::standalone, out, nullptr);
  config->alwaysOnIs(true);
  EXPECT_FALSE(out->failure());
  // The first change has filled the log. This one can neither be written nor be deferred, so the
  // log keeps an exception, and only the first record stays readable.
  config->alwaysOnIs(false);
  ASSERT_TRUE(out->failure());
  EXPECT_THROW(std::rethrow_exception(out->failure()), InternalException);
  EXPECT_EQ(outline(parse(out->pending())), "260");
}

TEST(Gate, AWriteThatFailsHalfWayHandsOutNoPartOfItsRecord) {
  // A piece asks for its size after its record has been opened.
  struct BreakingOut : Out {
    // The short enumeration record written first never gets here, while the string does, because
    // it is cut into pieces by this size.
    std::size_t maxMessageSize() const override { throw std::bad_alloc(); }
  };
  auto const intf = make<IntfConfig>("e");
  Ptr<Out> const out = make<BreakingOut>();
  auto const adapter = intf->zelNboAttrLogSaIs({}, Adapter::standalone, out, nullptr);
  intf->smartRelayIs(srOn);
  intf->circuitIdIs("up");
  EXPECT_TRUE(out->failure());
  // parse() also expects that no partial record is left over, so the opened string record must
  // have been withheld completely.
  EXPECT_EQ(outline(parse(out->pending())), "262");
}

TEST(Gate, AnObserverCanNeitherDispatchInputNorRunAPass) {
  Attached<Config> const a(Flag::deferOutput);
  auto const observer = Support::record(a.entity);
  observer->action = [&] {
    // Both calls are made from inside a reaction, first to a local change and then to a received
    // record. Even an empty input is refused there.
    EXPECT_THROW(a.end->runFlowOuts(), InternalException);
    EXPECT_THROW(a.end->receive({}), InternalException);
  };
  a.entity->alwaysOnIs(true);
  a.end->feed({record(a.id, 259, true)});
  EXPECT_EQ(observer->calls(), (Calls{"alwaysOn", "circuitIdOptOn"}));
  // 259 came from the peer and is not echoed. The deferred 260 is still pending, as the refused
  // passes did not consume it.
  EXPECT_EQ(outline(a.end->drain()), "260");
}

}  // namespace
}  // namespace AttrLogTest
