/*
 * Tests intrusive reference counting with a probe that borrows itself while it is built, when its
 * count reaches zero and while it is destroyed, the moments at which a careless count would free
 * an object twice. The probe tallies into a Life that the test owns and must keep alive longer
 * than the probe, which holds it by reference. Tests with several threads set one global switch
 * first and reset it after their threads and objects are gone.
 */
#include <gmock/gmock.h>

#include <latch>
#include <stdexcept>
#include <thread>

#include "Zel/core/Entity.h"
#include "Zel/core/ScopeExit.h"
#include "tests/support/Values.h"

namespace Zel {
namespace {

struct Life {
  int zeroReferences = 0;
  int destructions = 0;
  // Where to store the object at its next fall to zero; null lets it die.
  Ptr<PtrInterface>* rescuer = nullptr;
};

// Takes and drops a reference to itself at every delicate moment.
class Counted : public PtrInterface {
 public:
  explicit Counted(Life& life, bool fails = false) : life_(life) {
    borrow();
    if (fails) throw std::runtime_error("refused");
  }
  void zeroReferencesIs(bool) override {
    borrow();
    ++life_.zeroReferences;
    // The exchange clears the request before the assignment, so the object is rescued once and a
    // later fall to zero destroys it.
    if (life_.rescuer) *std::exchange(life_.rescuer, nullptr) = this;
  }
  ~Counted() override {
    borrow();
    ++life_.destructions;
  }

 private:
  void borrow() { Ptr<Counted> const self(this); }

  Life& life_;
};

TEST(Counting, AnObjectIsDestroyedOnceWithItsLastReference) {
  Life life;
  Ptr<Counted> first = make<Counted>(life);
  EXPECT_EQ(first->references(), 1U);

  Ptr<PtrInterface const> second = first;
  Ptr<Counted> third = std::move(first);
  // Assigning the pointer it already holds must not change the count. The move left first empty,
  // so second and third make 2.
  third = third.ptr();
  EXPECT_EQ(second->references(), 2U);
  third = nullptr;
  EXPECT_EQ(life.zeroReferences, 0);

  second = nullptr;
  EXPECT_EQ(life.zeroReferences, 1);
  EXPECT_EQ(life.destructions, 1);
}

TEST(Counting, AReferenceKeptAtZeroSavesTheObject) {
  Ptr<PtrInterface> saved;
  Life life{.rescuer = &saved};
  // The temporary returned by make holds the sole reference, so the count reaches zero at the end
  // of this statement.
  make<Counted>(life);
  ASSERT_TRUE(saved);
  EXPECT_EQ(life.destructions, 0);

  saved = nullptr;
  EXPECT_EQ(life.zeroReferences, 2);
  EXPECT_EQ(life.destructions, 1);
}

TEST(Counting, AFailedConstructionRunsNoDestructor) {
  Life life;
  EXPECT_THROW(make<Counted>(life, true), std::runtime_error);
  EXPECT_EQ(life.zeroReferences + life.destructions, 0);
}

TEST(Counting, FlagsAndTheCountLeaveEachOtherAlone) {
  Life life;
  auto object = make<Counted>(life);
  object->zelMarkedForDeletionIs(true);
  object->hasNotificationActiveIs(true);
  EXPECT_EQ(object->references(), 1U);

  object->hasNotificationActiveIs(false);
  EXPECT_FALSE(object->hasNotificationActive());
  EXPECT_TRUE(object->zelMarkedForDeletion());

  object = nullptr;
  EXPECT_EQ(life.destructions, 1);
}

TEST(Counting, AValidPtrRefusesNull) {
  EXPECT_THAT([] { return ValidPtr<Entity>(nullptr); }, Support::raisesRange("null ValidPtr"));
}

TEST(Counting, TheSwitchMakesCountsSafeToShareBetweenThreads) {
  VFPtrInterface::enableThreadSafePointers = true;
  ScopeExit const restore([] { VFPtrInterface::enableThreadSafePointers = false; });
  Life life;
  auto const object = make<Counted>(life);
  String8 const text = "shared";

  constexpr int threadCount = 4;
  std::latch start(threadCount);
  auto const copyOften = [&] {
    start.arrive_and_wait();
    for (int round = 0; round < 200; ++round) {
      // The copies are dropped at the end of the round, so the four threads make 4 * 200 * 1000 =
      // 800,000 of them in all.
      std::vector<std::pair<Ptr<Counted>, String8>> const copies(1000, {object, text});
    }
  };
  std::vector<std::thread> threads;
  for (int i = 0; i < threadCount; ++i) threads.emplace_back(copyOften);
  for (auto& thread : threads) thread.join();

  EXPECT_EQ(object->references(), 1U);
  EXPECT_EQ(life.zeroReferences, 0);
  EXPECT_EQ(text, "shared");
}

TEST(Counting, ASerialNumberNeverRevivesAnEntityThatAnotherThreadIsDestroying) {
  VFPtrInterface::enableThreadSafePointers = true;
  ScopeExit const restore([] { VFPtrInterface::enableThreadSafePointers = false; });
  std::atomic<unsigned long long> latest = 0;
  // Declared after latest and restore, so its destructor stops and joins the thread before either
  // goes away.
  std::jthread const finder([&latest](std::stop_token const& stop) {
    while (!stop.stop_requested()) {
      Ptr<Entity> const found = Entity::withSerial(latest);
      ASSERT_TRUE(!found || (!found->isDying() && found->name() == "brief"));
    }
  });
  for (int i = 0; i < 100000; ++i) {
    // Dies at the end of this round, perhaps just while the finder looks up its serial; the finder
    // may then get null but not a dying entity.
    auto const entity = make<Entity>("brief");
    latest = entity->serial();
  }
}

TEST(Counting, AParentIsNotKeptAliveAndNotLeftDangling) {
  auto parent = make<Entity>("parent");
  auto const child = make<Entity>("child");
  child->parentIs(parent);
  EXPECT_EQ(child->parent(), parent);

  parent = nullptr;
  EXPECT_FALSE(child->parent());
}

}  // namespace
}  // namespace Zel
