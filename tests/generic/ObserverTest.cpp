/*
 * Checks how a generic wrapper passes an entity's changes on to its observers, at once or through
 * a queue. An entity change reaches the wrapper, which calls onAttribute on the attached Log
 * objects, and the tests compare the text a Log has gathered. The Observer fixture covers
 * immediate announcements, switching off, moving to another entity and releasing objects in
 * mid-call. Deferred puts the same wrapper on an ActivityConfig, where changes wait until deliver
 * runs and several of them can merge into one announcement.
 */
#include "Support.h"

namespace {

/// Writes down each announcement as the id and, after a colon, the key.
class Log : public Zel::GenericIf::Observer {
 public:
  explicit Log(Wrapper const& wrapper) { notifierIs(wrapper); }

  void onAttribute(Zel::AttributeId id, Zel::Ptr<Zel::GenericIf const> const& key) override {
    text_ += (text_.empty() ? "" : " ") + std::to_string(id);
    if (key) text_ += ":" + key->strRep().stdString();
    lastKey = key;
    // The action is cleared before it runs, so an announcement that it causes does not run it
    // again. It comes after the text is written, so even an action that throws leaves its
    // announcement on record.
    if (auto const action = std::exchange(once, nullptr)) action();
  }
  std::string take() { return std::exchange(text_, ""); }

  std::function<void()> once;  // runs inside the next announcement
  // Null when the latest announcement carried no key.
  Zel::Ptr<Zel::GenericIf const> lastKey;

 private:
  std::string text_;
};

// 258 and 259 are sets, 260 is a collection and 261 a scalar.
class Observer : public testing::Test {
 protected:
  Zel::Ptr<Legacy::Config> entity = Legacy::configFactory("old");
  Zel::Ptr<Zel::GenericIfEntity> wrapper = Zel::dynamicCast<Zel::GenericIfEntity>(box(entity));
  Log log{wrapper};
};

TEST_F(Observer, HearsEachChangeAtOnceWithItsKey) {
  Log onConst(box(entity, true));
  entity->logVerboseIs(true);
  entity->serverIntfIs("eth0", true);
  entity->intfConfigIs("eth1");
  entity->intfConfigDel("eth1");
  EXPECT_EQ(log.take(), "261 259:'eth0' 260:'eth1' 260:'eth1'");
  EXPECT_FALSE(log.lastKey->isConst());
  EXPECT_TRUE(onConst.lastKey->isConst());
}

TEST_F(Observer, ThatThrowsStopsNeitherTheOthersNorTheMutator) {
  Log second(wrapper);
  log.once = [] { throw std::runtime_error("observer"); };
  entity->logVerboseIs(true);
  EXPECT_EQ(second.take(), "261");
  EXPECT_THROW(std::rethrow_exception(wrapper->notificationException()), std::runtime_error);
}

TEST_F(Observer, MayLetGoOfEverythingFromInsideAnOperation) {
  Log second(wrapper);
  // The first log to be called detaches both logs and drops the wrapper and the entity while
  // attributeOp is still running. The operation must nevertheless return the member it made.
  log.once = [&] {
    log.notifierIs(nullptr);
    second.notifierIs(nullptr);
    wrapper = nullptr;
    entity = nullptr;
  };
  Wrapper const member = wrapper->attributeOp({260, OpId::write}, {}, list(name("eth0")));
  EXPECT_EQ(entityOf(member)->fullName(), "/eth0");
  EXPECT_EQ(second.take(), "");
}

TEST_F(Observer, HearsNothingWhileTheWrapperIsOff) {
  wrapper->hasNotificationActiveIs(false);
  EXPECT_TRUE(entity->notifiees().empty());
  // Changes made while the wrapper is off are lost, not saved up for when it is switched on again.
  entity->serverIntfIs("missed", true);
  wrapper->hasNotificationActiveIs(true);
  entity->serverIntfIs("heard", true);
  EXPECT_EQ(log.take(), "259:'heard'");
  EXPECT_FALSE(wrapper->isRegisteredNotifiee());
}

TEST_F(Observer, ARevivedZombieStaysInactive) {
  wrapper->zelDoZombieReactors(true);
  EXPECT_TRUE(entity->notifiees().empty());
  wrapper->zelDoZombieReactors(false);
  EXPECT_EQ(entity->notifiees().size(), 1);
  // Revival puts the wrapper back among the entity's notifiees but does not turn notification on,
  // so the next change goes unheard.
  EXPECT_FALSE(wrapper->hasNotificationActive());
  entity->serverIntfIs("missed", true);

  wrapper->hasNotificationActiveIs(true);
  entity->serverIntfIs("heard", true);
  EXPECT_EQ(log.take(), "259:'heard'");
}

TEST_F(Observer, FollowsItsWrapperToAnotherEntityOfTheSameClass) {
  auto const other = Legacy::configFactory("other");
  wrapper->notifierIs(other);
  entity->serverIntfIs("old", true);
  other->serverIntfIs("new", true);
  EXPECT_EQ(log.take(), "259:'new'");

  // An entity of another class is not taken on: the wrapper ends up with no entity and has left
  // the previous one.
  wrapper->notifierIs(configFactory("stranger"));
  EXPECT_EQ(wrapper->obj(), nullptr);
  EXPECT_TRUE(other->notifiees().empty());
}

TEST_F(Observer, OfTheEntityThatAWrapperLeavesMayDropTheWrapper) {
  struct Mourner : Legacy::Config::Notifiee {
    void onZeroReferences() override { wrapper = nullptr; }
    Wrapper wrapper;
  } mourner;
  mourner.isWeakReferenceIs(true);
  mourner.isRegisteredNotifieeIs(true);
  mourner.notifierIs(entity);
  // Mourner now owns the wrapper, and the wrapper keeps the entity alive after the fixture's
  // pointer is cleared.
  mourner.wrapper = std::move(wrapper);
  log.notifierIs(nullptr);
  entity = nullptr;

  auto const other = Legacy::configFactory("other");
  // Leaving the old entity releases its last reference, which calls onZeroReferences and drops the
  // wrapper inside its own notifierIs. The count of 1 below shows that the wrapper left no
  // reference to the new entity behind.
  mourner.wrapper->notifierIs(other);
  EXPECT_EQ(other->references(), 1);
}

class Deferred : public Observer {
 protected:
  Deferred() { wrapper->activityConfigIs(queue); }

  // Also checks that nothing was announced early. It empties the log, so a second call shows just
  // what came after the first.
  std::string deliver() {
    EXPECT_EQ(log.take(), "") << "announced before the delivery";
    queue->deliver();
    return log.take();
  }

  Zel::Ptr<Zel::ActivityConfig> queue = Zel::make<Zel::ActivityConfig>();
};

TEST_F(Deferred, OneChangeKeepsItsKeyAndABurstLosesIt) {
  // A count kept in eight bits would take 256 changes for none and 257 for one, so these sizes
  // must give the same keyless result as 2. The final 1 shows that a burst does not affect the
  // next delivery. An even number of flips restores the value and is announced all the same.
  for (int const changes : {1, 2, 255, 256, 257, 1}) {
    for (int i = 0; i < changes; ++i) entity->serverIntfIs("a", !entity->serverIntf("a"));
    EXPECT_EQ(deliver(), changes == 1 ? "259:'a'" : "259") << changes;
    EXPECT_TRUE(queue->empty());
  }
  entity->logVerboseIs(true);
  entity->logVerboseIs(false);
  EXPECT_EQ(deliver(), "261");
  EXPECT_EQ(deliver(), "");
}

TEST_F(Deferred, ChangesToSeveralAttributesAllArriveInTheOrderOfTheirIds) {
  entity->logVerboseIs(true);
  entity->intfConfigIs("a");
  entity->serverIntfIs("b", true);
  entity->intfConfigIs("c");
  // The changes were made in the order 261, 260, 259, 260. Attribute 260 changed twice and so
  // loses its key, while 259 keeps its own.
  EXPECT_EQ(deliver(), "259:'b' 260 261");
}

TEST_F(Deferred, WhatAnObserverChangesIsDeferredInItsTurn) {
  entity->serverIntfIs("a", true);
  entity->serverIntfIs("b", true);
  // This change is made while 259 is being announced, so it waits for the next delivery. There it
  // is the single change and has its key.
  log.once = [&] { entity->serverIntfIs("c", true); };
  EXPECT_EQ(deliver(), "259");
  EXPECT_EQ(deliver(), "259:'c'");
}

TEST_F(Deferred, AnExceptionReachesTheCallerAndHoldsUpNoAttribute) {
  // The clone watches the same entity and shares the queue, so two wrappers are waiting when the
  // first observer throws.
  Wrapper const second = wrapper->clone();
  Zel::dynamicCast<Zel::GenericIfEntity>(second)->activityConfigIs(queue);
  Log other(second);
  entity->serverIntfIs("a", true);
  entity->intfConfigIs("b");
  log.once = [] { throw std::runtime_error("observer"); };
  EXPECT_THROW(queue->deliver(), std::runtime_error);
  // The exception surfaces after the remaining attributes of this wrapper have been announced. 261
  // is among them although logVerbose did not change: once several attributes have changed, a
  // delivery can include unchanged ones.
  EXPECT_EQ(log.take(), "259:'a' 260:'b' 261");
  EXPECT_EQ(other.take(), "");
  EXPECT_EQ(deliver(), "");
  // The exception ended the first delivery before the second wrapper had its turn; its changes
  // stayed queued for this one.
  EXPECT_EQ(other.take(), "259:'a' 260:'b' 261");
}

TEST_F(Deferred, AMovedWrapperAnnouncesEverythingInsteadOfTheOldKeys) {
  entity->serverIntfIs("old", true);
  auto const other = Legacy::configFactory("other");
  wrapper->notifierIs(other);
  other->intfConfigIs("new");
  // The pending key belonged to the old entity, so after the move all four attributes are
  // announced without keys, even 260, whose one change had one.
  EXPECT_EQ(deliver(), "258 259 260 261");
}

TEST_F(Deferred, AWholeCollectionIsAnnouncedAtOnce) {
  // The reactor without a key reports the collection as a whole, and does so without waiting for
  // the queue.
  static_cast<Legacy::Config::Notifiee*>(wrapper->adapter())->onIntfConfig();
  EXPECT_EQ(log.take(), "260");
}

TEST_F(Deferred, AWrapperLeavesItsQueueOnlyWhenDeliveredOrDestroyed) {
  entity->logVerboseIs(true);
  // A wrapper with a change still pending may not leave its queue. The refused call loses nothing,
  // as the delivery below shows.
  EXPECT_THROW(wrapper->activityConfigIs(nullptr), Zel::InternalException);
  EXPECT_EQ(deliver(), "261");
  wrapper->activityConfigIs(nullptr);
  entity->logVerboseIs(false);
  EXPECT_EQ(log.take(), "261");

  wrapper->activityConfigIs(queue);
  entity->logVerboseIs(true);
  // The log lets go first, so that clearing the fixture's pointer destroys the wrapper, which must
  // take its pending entry out of the queue.
  log.notifierIs(nullptr);
  wrapper = nullptr;
  EXPECT_TRUE(queue->empty());
}

TEST(Delivery, OfSeveralSkipsAttributesThatCannotChange) {
  auto const status = statusFactory("status");
  auto const wrapper = Zel::dynamicCast<Zel::GenericIfEntity>(box(status));
  auto const queue = Zel::make<Zel::ActivityConfig>();
  wrapper->activityConfigIs(queue);
  Log log(wrapper);
  status->runControlIs(true);
  status->aclStatusServiceIs("acl");
  queue->deliver();
  // Two changed attributes bring announcements for the whole run from 259 to 270 except 268.
  EXPECT_EQ(log.take(), "259 260 261 262 263 264 265 266 267 269 270");
}

}  // namespace
