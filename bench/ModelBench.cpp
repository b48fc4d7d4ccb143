// The work within one process. Each benchmark is followed by its baseline.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <unordered_map>
#include <vector>

#include "Bindings.h"
#include "Heap.h"
#include "Require.h"
#include "Zel/Generic.h"

namespace Bench {
namespace {

constexpr std::uint32_t clients = 100'000;

struct CallCounter : IntfStatus::Notifiee {
  void onRequestsReceived() override { ++calls; }
  benchmark::IterationCount calls = 0;
};

void notify(benchmark::State& state) {
  auto const status = intfStatusFactory(Plix::IntfId("eth0"));
  CallCounter observer;
  observer.notifierIs(status);
  observer.isRegisteredNotifieeIs(true);

  unsigned long long value = 0;
  std::size_t const before = allocations();
  // Each round writes a new value, so that each is a change to be notified.
  for (auto _ : state) status->requestsReceivedIs(++value);
  // Taken before the counter is stored, because adding an entry to that map allocates as well.
  std::size_t const made = allocations() - before;
  state.counters["allocations"] = static_cast<double>(made);
  // A faster figure would mean nothing if some notifications had been skipped.
  require(observer.calls == state.iterations(), "the observer missed a change");
}
BENCHMARK(notify);

void virtualCall(benchmark::State& state) {
  CallCounter observer;
  IntfStatus::NotifieeConst* unknown = &observer;
  benchmark::DoNotOptimize(unknown);  // hides the class, and so keeps the call virtual
  for (auto _ : state) unknown->onRequestsReceived();
  require(observer.calls == state.iterations(), "a virtual call was not made");
}
BENCHMARK(virtualCall);

/// `find` answers with an owning pointer, as a program that goes on to use the binding needs.
template <class Find>
void lookUpAtRandom(benchmark::State& state, Find const& find) {
  // Both lookup benchmarks come through here and differ only in `find`, so the cost of the loop
  // and the check is the same for both.
  std::vector<Plix::EthAddr> keys;
  for (std::uint32_t number = 0; number < clients; ++number) keys.push_back(Client(number).chaddr);
  // The generator has its default seed, so every run and both benchmarks see the same order.
  // Unshuffled keys would follow the order of insertion, which could favour the cache.
  std::shuffle(keys.begin(), keys.end(), std::mt19937());

  // One pass counts as 100,000 iterations, which makes the reported time that of a single lookup.
  while (state.KeepRunningBatch(clients)) {
    for (Plix::EthAddr const& key : keys) {
      auto const binding = find(key);
      // Reading the key through the pointer makes the lookup touch the binding itself.
      require(binding && binding->fwkKey() == key, "a lookup did not find its binding");
    }
  }
}

void lookup(benchmark::State& state) {
  auto const context = contextOf(clients);
  lookUpAtRandom(state, [&](auto const& key) { return context->crossVrfClientBinding(key); });
}
BENCHMARK(lookup);

void unorderedMap(benchmark::State& state) {
  // Adds the accessor that lookUpAtRandom calls on what it finds.
  struct Binding : Client {
    using Client::Client;
    Plix::EthAddr const& fwkKey() const { return chaddr; }
  };
  struct Hash {
    // Uses the key's own hash function.
    std::size_t operator()(Plix::EthAddr const& key) const { return key.hash(); }
  };
  std::unordered_map<Plix::EthAddr, std::shared_ptr<Binding>, Hash> map;
  for (std::uint32_t number = 0; number < clients; ++number) {
    auto const binding = std::make_shared<Binding>(number);
    map.emplace(binding->chaddr, binding);
  }
  // The lambda returns by value, so the reference from `at` becomes a copy of the shared pointer,
  // and its count goes up as an owner's would.
  lookUpAtRandom(state, [&](auto const& key) { return map.at(key); });
}
BENCHMARK(unorderedMap);

constexpr unsigned long long counterValue = 42;

void genericRead(benchmark::State& state) {
  auto const status = intfStatusFactory(Plix::IntfId("eth0"));
  status->requestsReceivedIs(counterValue);
  auto const wrapper = Zel::box(status);
  // The name is resolved once, outside the loop, so only the read is timed.
  Zel::GenericIf::AttributeOp const read{wrapper->attributeId("requestsReceived"), Zel::OpId::read};

  auto const answer = [&] { return wrapper->attributeOp(read, nullptr, nullptr); };
  // The value is verified once; the loop checks merely that there is an answer.
  require(Zel::unbox<unsigned long long>(answer()) == counterValue, "the value read is wrong");
  for (auto _ : state) require(answer() != nullptr, "a read had no answer");
}
BENCHMARK(genericRead);

void makeShared(benchmark::State& state) {
  std::size_t const before = allocations();
  for (auto _ : state) {
    auto const value = std::make_shared<unsigned long long>(counterValue);
    benchmark::DoNotOptimize(value.get());
  }
  // The count is unsigned and the iterations are signed, hence the comparison function.
  require(std::cmp_greater_equal(allocations() - before, state.iterations()),
          "an allocation was optimised away");
}
BENCHMARK(makeShared);

void memory(benchmark::State& state) {
  for (auto _ : state) {
    std::size_t const before = heapBytes();
    auto const context = contextOf(clients);
    // Measured while the context is alive. The check comes afterwards, so that nothing it
    // allocates is counted.
    state.counters["bytes"] = bytesPerBinding(heapBytes() - before, clients);
    requireComplete(*context, clients);
  }
}
BENCHMARK(memory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Bench
