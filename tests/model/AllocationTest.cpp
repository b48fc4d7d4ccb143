// What the model allocates, and what it leaves behind when it cannot. This file replaces the
// allocator of its whole test program.
#include <cstdlib>
#include <limits>
#include <new>

#include "Zel/core/ScopeExit.h"
#include "tests/model/Probe.h"

namespace {

constexpr std::size_t unlimited = std::numeric_limits<std::size_t>::max();
// How many more allocations may succeed. It is counted down even when unlimited, but from so high
// a number that it does not reach zero in practice.
std::size_t allowance = unlimited;

}  // namespace

// Were the two calls of the C allocator inlined, g++ would warn of mismatched pairs.
[[gnu::noinline]] void* operator new(std::size_t size, std::nothrow_t const&) noexcept {
  // The other forms of new below all end up here, so one count covers them.
  if (allowance == 0) return nullptr;
  --allowance;
  return std::malloc(size);
}
void* operator new(std::size_t size) {
  if (void* const storage = operator new(size, std::nothrow)) return storage;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new[](std::size_t size, std::nothrow_t const&) noexcept {
  return operator new(size, std::nothrow);
}
[[gnu::noinline]] void operator delete(void* storage) noexcept { std::free(storage); }
void operator delete(void* storage, std::size_t) noexcept { operator delete(storage); }
void operator delete[](void* storage) noexcept { operator delete(storage); }
void operator delete[](void* storage, std::size_t) noexcept { operator delete(storage); }

namespace Ip::Helper::DhcpRelay {
namespace {

using namespace Support;

// The caller builds the std::function before the allowance is set, so its own storage is not
// counted. An exception other than bad_alloc passes through, and the allowance is restored even
// then.
bool succeedsWith(std::size_t allocations, std::function<void()> const& operation) {
  allowance = allocations;
  Zel::ScopeExit const restore([] { allowance = unlimited; });
  try {
    operation();
    return true;
  } catch (std::bad_alloc const&) {
    return false;
  }
}

TEST(Allocation, AWalkAllocatesOnceAtMostAndForAFewObserversNotAtAll) {
  struct Listener : Status::Notifiee {
    void onTotalRepliesDropped() override { ++calls; }
    std::size_t calls = 0;
  };
  auto const status = statusFactory("relay");
  std::array<Listener, 40> listeners;
  for (Listener& listener : listeners) {
    listener.notifierIs(status);
    listener.isRegisteredNotifieeIs(true);
    // Up to four observers the walk must do without the heap; from the fifth on it may allocate
    // once.
    std::size_t const allocations = status->notifiees().size() <= 4 ? 0 : 1;
    EXPECT_TRUE(succeedsWith(allocations, [&] { status->totalRepliesDroppedInc(1); }));
  }
  for (std::size_t i = 0; i < listeners.size(); ++i) {
    // Listener i joins just before increment i, so it hears 40 - i of them: the first hears 40 and
    // the last one.
    EXPECT_EQ(listeners[i].calls, listeners.size() - i);
  }
}

TEST(Allocation, FindingAndRemovingMembersNeedsNoMemory) {
  auto const config = configFactory("relay");
  for (int i = 0; i < 200; ++i) config->intfConfigIs(Zel::format("eth%d", i));
  // Made before the limit applies, so that only the lookups and removals are measured.
  Zel::Name const name = "eth7";
  EXPECT_TRUE(succeedsWith(0, [&] {
    config->intfConfig(name);
    config->intfConfigIs(name);
    config->intfConfigDelAll();
  }));
  EXPECT_TRUE(config->intfConfig().empty());
}

TEST(Allocation, AFailedInsertionChangesNothing) {
  auto const config = Legacy::configFactory("relay");
  for (std::uint32_t size = 0; size < 10; ++size) {
    Zel::Name const key = Zel::format("eth%u", size);
    // Raises the limit from zero until the insertion succeeds, so each allocation it needs gets
    // its turn to fail. After every failure the size and the lookup must be as before.
    for (std::size_t n = 0; !succeedsWith(n, [&] { config->intfConfigIs(key); }); ++n) {
      ASSERT_EQ(config->intfConfig().size(), size);
      ASSERT_FALSE(config->intfConfig(key));
    }
    for (std::size_t n = 0; !succeedsWith(n, [&] { config->serverIntfIs(key, true); }); ++n) {
      ASSERT_EQ(config->serverIntf().size(), size);
      ASSERT_FALSE(config->serverIntf(key));
    }
    // Each round has two insertions that succeed, so the count is 2 after the first round and 20
    // after the tenth; a failed attempt must not add to it.
    ASSERT_EQ(config->changeCount(), 2 * (size + 1));
  }
}

TEST(Allocation, AFailedReplacementLeavesTheOldChildAttached) {
  Probe<Status> probe;
  auto const old = probe.entity->aclStatusServiceIs("old");
  // Takes away the effects of the first attachment, so that the check below sees only those of the
  // failed replacement.
  probe.effects();

  Zel::Name const name = "new";
  EXPECT_FALSE(succeedsWith(0, [&] { probe.entity->aclStatusServiceIs(name); }));
  EXPECT_EQ(probe.effects(), nothing());
  EXPECT_EQ(probe.entity->aclStatusService(), old);
  EXPECT_EQ(old->parent(), probe.entity);
}

}  // namespace
}  // namespace Ip::Helper::DhcpRelay
