// Registration, and the walk that calls the registered.
#include "tests/model/Probe.h"

namespace Ip::Helper::DhcpRelay {
namespace {

using namespace Support;

// Takes the place in the list that the attribute log's adapters get.
struct Mirror : Recorder<Config> {
  // An observer that answers true joins at the head of the list instead of the tail.
  bool isStreamAdapter() const override { return true; }
};

class Observers : public testing::Test {
 protected:
  using Observer = Zel::Ptr<Recorder<Config>>;

  // Adds an observer that notes its letter, and then does what it is given.
  template <class Kind = Recorder<Config>>
  Observer add(
      char letter, std::function<void()> const& then = [] {}) {
    auto observer = Zel::make<Kind>();
    // The letter is noted before `then` runs, so the letters of a nested change come after it.
    // `then` is copied because the default argument is a temporary.
    observer->action = [this, letter, then] {
      letters_ += letter;
      then();
    };
    observer->isRegisteredNotifieeIs(true);
    observer->notifierIs(config);
    return observer;
  }

  // The letters of those who hear of one change.
  std::string change() {
    letters_.clear();
    // Toggling makes each call a real change; writing the value already held would reach nobody.
    config->alwaysOnIs(!config->alwaysOn());
    return letters_;
  }

  Zel::Ptr<Config> config = configFactory("relay");

 private:
  std::string letters_;
};

TEST_F(Observers, MirrorsComeFirstAndTheRestInOrderOfRegistration) {
  Observer const all[] = {add('a'), add<Mirror>('M'), add('b'), add<Mirror>('N')};
  // The list grows as `a`, `Ma`, `Mab`, `NMab`: a later mirror goes in front of an earlier one.
  EXPECT_EQ(change(), "NMab");
}

TEST_F(Observers, LeaveAndRejoinFromAnyPlaceInTheList) {
  Observer const a = add('a'), b = add('b'), c = add('c');
  // The steps take out the middle, the tail, the head and the last one left, and repeat a switch
  // both ways without effect. Rejoining is at the tail, so `a` ends up behind `c`.
  std::tuple<Observer, bool, char const*> const steps[] = {
      {b, true, "abc"}, {b, false, "ac"}, {b, false, "ac"}, {c, false, "a"}, {b, true, "ab"},
      {a, false, "b"},  {b, false, ""},   {c, true, "c"},   {a, true, "ca"}};
  for (auto const& [observer, isRegistered, heard] : steps) {
    observer->isRegisteredNotifieeIs(isRegistered);
    EXPECT_EQ(change(), heard);
  }
}

TEST_F(Observers, MoveWithTheirRegistrationAndTheirReference) {
  Observer const a = add('a'), b = add('b');
  a->notifierIs(config);
  EXPECT_EQ(change(), "ab");

  auto const other = configFactory("other");
  a->notifierIs(other);
  EXPECT_EQ(change(), "b");
  EXPECT_EQ(a->name(), "other");
  EXPECT_EQ(other->notifiees().first(), a.ptr());
  EXPECT_EQ(other->references(), 2U);

  // An entity of the wrong class leaves the observer with none, but it stays marked as registered,
  // so setting `config` afterwards makes it join again, at the tail.
  a->notifierIs(Legacy::configFactory("of another class"));
  EXPECT_FALSE(a->notifier());
  EXPECT_EQ(a->name(), "");
  EXPECT_TRUE(other->notifiees().empty());
  EXPECT_EQ(other->references(), 1U);

  a->notifierIs(config);
  EXPECT_EQ(change(), "ba");
}

TEST_F(Observers, SwitchingNotificationOnAgainRestoresTheRegistration) {
  Observer const a = add('a'), b = add('b');
  b->isRegisteredNotifieeIs(false);
  // Being switched off does not erase the registration: `a` comes back by itself, while `b`,
  // unregistered beforehand, stays out.
  for (bool const isActive : {false, true}) {
    a->hasNotificationActiveIs(isActive);
    b->hasNotificationActiveIs(isActive);
    EXPECT_EQ(change(), isActive ? "a" : "");
  }
}

TEST_F(Observers, ADestroyedOneAlwaysLeavesTheList) {
  Observer plain = add('p'), marked = add('m'), weak = add('w'), staying = add('s');
  marked->zelMarkedForDeletionIs(true);
  weak->isWeakReferenceIs(true);
  plain = marked = weak = nullptr;
  EXPECT_EQ(change(), "s");
  EXPECT_EQ(config->references(), 2U);
}

TEST_F(Observers, OneThatChangesItsEntityWhileBeingDestroyedIsNotCalled) {
  struct Leaver : Recorder<Config> {
    ~Leaver() override { notifier()->smartRelayGlobalIs(true); }
  };
  Observer const staying = add('s');
  // Nothing keeps the returned pointer, so the destructor runs at the end of this statement and
  // changes the entity while its own observer is going away.
  add<Leaver>('l', [] { ADD_FAILURE() << "called while half destroyed"; });
  EXPECT_EQ(staying->calls(), Calls{"smartRelayGlobal"});
}

TEST_F(Observers, AWeakOneOutlivesItsEntityAndCanBeUsedAgain) {
  Observer const a = add('a'), b = add('b');
  config = nullptr;
  // `a` and `b` have kept the entity alive since the fixture let go. Making `a` weak gives up one
  // reference; the last one goes with `b`.
  a->isWeakReferenceIs(true);
  EXPECT_EQ(a->name(), "relay");
  b->isWeakReferenceIs(true);
  EXPECT_EQ(b->calls(), Calls{"zeroReferences"});
  EXPECT_FALSE(a->notifier());
  EXPECT_EQ(a->name(), "");

  b->isRegisteredNotifieeIs(false);
  b->isWeakReferenceIs(false);
  config = configFactory("next");
  a->notifierIs(config);
  EXPECT_EQ(change(), "a");
  EXPECT_EQ(config->references(), 1U);
}

TEST_F(Observers, AnExceptionGoesToItsOwnObserverAndTheWalkGoesOn) {
  Observer const a = add('a'), b = add('b', misbehave), c = add('c');
  EXPECT_EQ(change(), "abc");
  EXPECT_EQ(a->calls(), Calls{"alwaysOn"});
  EXPECT_EQ(b->calls(), (Calls{"alwaysOn", "exception 260"}));
}

TEST_F(Observers, AnExceptionFromTheHandlerEndsTheWalkWithTheChangeMade) {
  Observer const a = add('a', misbehave), b = add('b');
  a->rethrows = true;
  EXPECT_THROW(change(), std::runtime_error);
  EXPECT_EQ(b->calls(), Calls{});
  EXPECT_TRUE(config->alwaysOn());
  EXPECT_EQ(config->changeCount(), 1U);
  // One reference each: whatever the walk held on them is given back even when an exception ends
  // it.
  EXPECT_EQ(a->references() + b->references(), 2U);
  EXPECT_FALSE(Zel::Expect::isOpen(Zel::Exception::Id::any));
}

TEST_F(Observers, AnExceptionThatNobodyHandlesIsKept) {
  struct Careless : Config::Notifiee {
    void onAlwaysOn() override { misbehave(); }
  } observer;
  observer.notifierIs(config);
  observer.isRegisteredNotifieeIs(true);
  change();
  // This must stop the test on failure, because rethrowing a null exception pointer is undefined.
  ASSERT_TRUE(observer.notificationException());
  EXPECT_THROW(std::rethrow_exception(observer.notificationException()), std::runtime_error);
}

TEST_F(Observers, LosingTheLastReferenceIsReportedUnderIdFive) {
  struct Mourner : Recorder<Config> {
    void onZeroReferences() override { misbehave(); }
  };
  Observer const observer = add<Mourner>('m');
  config->zeroReferencesIs(false);
  // The override replaces the recorder's own note of the event, so `zeroReferences` itself is
  // absent.
  EXPECT_EQ(observer->calls(), Calls{"exception 5"});
  EXPECT_EQ(config->changeCount() + config->touchCount(), 0U);
}

TEST_F(Observers, AWalkSkipsTheReleasedAndCallsTheUnregisteredButNotTheNew) {
  // These are declared first because the lambda captures them by reference before they are filled.
  // `first` drops itself while it is being called, along with its next two neighbours, so the walk
  // cannot simply follow them.
  Observer first, released, alsoReleased, unregistered, added;
  first = add('f', [&] {
    first = released = alsoReleased = nullptr;
    unregistered->isRegisteredNotifieeIs(false);
    added = add('n');
  });
  released = add('r');
  alsoReleased = add('r');
  unregistered = add('u');
  EXPECT_EQ(change(), "fu");
  EXPECT_EQ(change(), "n");
}

TEST_F(Observers, ANestedChangeReachesEveryoneBeforeTheOuterWalkGoesOn) {
  Observer const a = add('a'), b = add('b', [&] { config->alwaysOnIs(false); }), c = add('c');
  // The outer walk gives `ab`, the nested one `abc`, and the outer one then ends with `c`. In the
  // nested walk `b` writes false again, which is no change and stops the recursion.
  EXPECT_EQ(change(), "ababcc");
}

}  // namespace
}  // namespace Ip::Helper::DhcpRelay
