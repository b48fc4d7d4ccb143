// Readers that are slow or stalled, and connections that live long.
#include <malloc.h>

#include "Sockets.h"

namespace {

using namespace Ip::Helper::DhcpRelay;
using namespace Sockets;
using testing::ElementsAre;
using Trees::difference;

TEST(Load, AStalledReaderHoldsUpNobodyAndEndsAtTheFinalValues) {
  auto const status = statusFactory("agent");
  auto const eth0 = status->intfStatusIs(Plix::IntfId("eth0"));
  auto const stalledCopy = statusFactory("agent");
  auto const healthyCopy = statusFactory("agent");
  Pair stalled;
  Pair healthy({.capacity = 4096});
  stalled.mirror(status, stalledCopy);
  healthy.mirror(status, healthyCopy);

  for (int round = 0; round < 100; ++round) {
    for (int n = 0; n < 5000; ++n) {
      status->totalRequestsReceivedInc(1);
      eth0->requestsReceivedInc(1);
    }
    // Only the sender runs in this loop, so the stalled receiver reads nothing and its socket
    // fills up; process() must still return with the connection open.
    ASSERT_EQ(stalled.sender.process(), State::open);
    healthy.settle();
    ASSERT_EQ(difference(status, healthyCopy), "");
    ASSERT_LT(stalled.sender.endpoint().out()->pending().size(), Out::defaultCapacity + 100);
    // Two entities change in the loop, so two flow-outs are the bound, however many increments are
    // waiting.
    ASSERT_LE(stalled.sender.endpoint().flowOutCount(), 2U);
  }
  EXPECT_FALSE(turn(stalled.sender)) << "a full socket must not wake the writer's loop";

  stalled.settle();
  // 100 rounds of 5000 increments each.
  EXPECT_EQ(stalledCopy->totalRequestsReceived(), 500'000U);
  EXPECT_EQ(difference(status, stalledCopy), "");
}

// The link is slower than the counter, which would take every byte of room as soon as it is free.
TEST(Load, ABusyCounterDoesNotKeepAStringAndAllBehindItFromASlowReader) {
  auto const status = statusFactory("agent");
  auto const config = configFactory("relay");
  std::map<Zel::String8, EntityPtr> replicas;
  auto const sender = Zel::make<Endpoint>(Side::accepting, Options{.capacity = 50'000});
  auto const receiver = Zel::make<Endpoint>(Side::connecting);
  // The announced entity itself becomes the replica, kept under its name so that the last line can
  // look up "relay".
  receiver->replicaHandlerIs(
      [&](EntityPtr const& announced) { return Replica{replicas[announced->name()] = announced}; });
  sender->publish(status);
  sender->publish(config);

  // The config changes at rounds 100 and 110, which leaves about 290 rounds for both changes to
  // get through while the counter goes on changing.
  for (int round = 0; round < 400; ++round) {
    for (int n = 0; n < 100; ++n) status->totalRequestsReceivedInc(1);
    if (round == 100) config->intfConfigIs("eth0")->circuitIdIs("short as it is");
    if (round == 110) config->intfConfigIs("eth1");
    Bytes const taken = sender->out()->pending().first(1000);
    receiver->receive(taken);
    sender->out()->consume(taken.size());
    sender->runFlowOuts();
  }

  EXPECT_EQ(difference(config, replicas["relay"]), "");
}

TEST(Load, APeerCannotPileUpAnswersToItsAnnouncements) {
  auto const peer = Zel::make<Endpoint>(Side::connecting);
  peer->publish(configFactory("unwanted"));
  auto const endpoint = Zel::make<Endpoint>(Side::accepting);

  // Nothing is consumed from the peer, so each pass receives the same bytes again; the answers
  // must stay below 4 MiB until the endpoint gives up.
  while (endpoint->receive(peer->out()->pending()) == State::open) {
    ASSERT_LT(endpoint->out()->pending().size(), 4U << 20);
  }

  EXPECT_THAT(endpoint->reason().stdString(), testing::HasSubstr("keeps announcing roots"));
}

TEST(Load, BindingsThatComeAndGoLeaveNothingBehind) {
  constexpr unsigned batch = 200;
  auto const context = clientContextFactory("clients");
  auto const replica = clientContextFactory("clients");
  Pair pair({.capacity = 16384});  // takes half of a batch, so the rest goes through flow-outs
  pair.mirror(context, replica);
  unsigned next = 0;
  // `next` lives outside the lambda, so every batch binds new clients: churn(10) takes 0 to 1999
  // and churn(150) takes 2000 to 31999. When the count left is even, the bindings are deleted
  // before the pair has settled, while their additions may still be waiting.
  auto const churn = [&](unsigned batches) {
    for (; batches > 0; --batches, next += batch) {
      bindClients(*context, next, next + batch);
      if (batches % 2) pair.settle();
      context->crossVrfClientBindingDelAll();
      pair.settle();
    }
  };

  churn(10);
  std::size_t const heapBefore = mallinfo2().uordblks;
  // 150 batches make 30,000 bindings, so the limit below leaves little more than three bytes for
  // each.
  churn(150);
  // Room for buffers that grow and blocks that malloc caches, but not for a block per binding.
  EXPECT_LT(mallinfo2().uordblks, heapBefore + 100'000);
  EXPECT_THAT(holdings(pair.sender), ElementsAre(1, 0, 0));
  EXPECT_THAT(holdings(pair.receiver), ElementsAre(1, 0, 0));

  bindClients(*context, 0, 1);
  pair.settle();
  // These pointers hold both bindings through the deletion; a count of one afterwards shows that
  // neither end of the connection still refers to them.
  std::array const last{context->crossVrfClientBinding(client(0)),
                        replica->crossVrfClientBinding(client(0))};
  context->crossVrfClientBindingDelAll();
  pair.settle();
  for (auto const& binding : last) EXPECT_EQ(binding->references(), 1U);
}

}  // namespace
