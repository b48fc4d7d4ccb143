/*
 * Checks what reading, writing and incrementing a single attribute does to its entity and to a
 * reactor on it. `checkScalar` reads the first value, writes it back, writes another and finally
 * provokes an exception to see the reported id. `checkCounter` runs that first and then tries
 * increments on a fresh entity. Most tests only feed these two with ids and member pointers; the
 * last ones pin down wrapping and floating-point cases. `effects()` reports what happened since it
 * was last asked, so the order of statements matters.
 */
#include <cmath>
#include <limits>

#include "tests/model/Probe.h"

namespace Ip::Helper::DhcpRelay {
namespace {

using namespace Support;

// `other` is any value that the attribute does not have at first.
template <class X, class T, class Arg>
void checkScalar(Zel::AttributeId id, std::string const& name, T (X::*get)() const,
                 void (X::*set)(Arg), std::type_identity_t<T> const& other) {
  SCOPED_TRACE(std::string(X::Attr::typeName) + "::" + name);
  Probe<X> probe;
  X& entity = *probe.entity;
  EXPECT_EQ(entity.attributeString(id), name);

  T const initial = (entity.*get)();
  EXPECT_EQ(probe.effects(), touched(1));
  // A time's first value is not held to zero here, though it still serves as the value to restore.
  if constexpr (!std::is_same_v<T, double>) {
    EXPECT_EQ(initial, T());
  }
  (entity.*set)(initial);
  EXPECT_EQ(probe.effects(), nothing());

  probe.recorder->action = [&] { EXPECT_EQ((entity.*get)(), other); };
  (entity.*set)(other);
  // The one touch comes from the reactor's own read, which already sees the new value.
  EXPECT_EQ(probe.effects(), (Effects{1, 1, {name}}));

  probe.expectExceptionId(id, [&] { (entity.*set)(initial); });
}

template <class X, class T, class Arg>
void checkCounter(Zel::AttributeId id, std::string const& name, T (X::*get)() const,
                  void (X::*set)(Arg), T (X::*inc)(Arg)) {
  constexpr T largest = std::numeric_limits<T>::max();
  // For 32 bits this is 4294967295 / 2 + 1 = 2147483648, with only the top bit set, so a value cut
  // short or taken as signed would show.
  checkScalar(id, name, get, set, largest / 2 + 1);

  SCOPED_TRACE(name);
  Probe<X> probe;
  X& entity = *probe.entity;
  EXPECT_EQ((entity.*inc)(largest), largest);
  // An increment counts as a touch rather than a change, yet it calls the reactor. Adding zero, as
  // below, touches without a call.
  EXPECT_EQ(probe.effects(), touched(1, {name}));
  EXPECT_EQ((entity.*inc)(0), largest);
  EXPECT_EQ(probe.effects(), touched(1));

  probe.recorder->action = [&] { EXPECT_EQ((entity.*get)(), T{2}); };
  // Adding 3 to the largest value wraps: one step gives 0 and two more give 2. One touch is the
  // increment's, the other the reactor's read.
  EXPECT_EQ((entity.*inc)(3), T{2});
  EXPECT_EQ(probe.effects(), touched(2, {name}));
}

TEST(Scalar, EveryConfigurationAttribute) {
  checkScalar(259, "circuitIdOptOn", &Config::circuitIdOptOn, &Config::circuitIdOptOnIs, true);
  checkScalar(260, "alwaysOn", &Config::alwaysOn, &Config::alwaysOnIs, true);
  checkScalar(261, "smartRelayGlobal", &Config::smartRelayGlobal, &Config::smartRelayGlobalIs,
              true);
  // `other` takes no part in deducing `T`, so the literal is converted to the attribute's own
  // type.
  checkScalar(261, "circuitId", &IntfConfig::circuitId, &IntfConfig::circuitIdIs, "rack 7");
  // 7 has no name in this enumeration; the setter stores it all the same.
  checkScalar(262, "smartRelay", &IntfConfig::smartRelay, &IntfConfig::smartRelayIs,
              SmartRelayEnabled{7});

  checkCounter(259, "resetCountersTrigger", &IntfCounterConfig::resetCountersTrigger,
               &IntfCounterConfig::resetCountersTriggerIs,
               &IntfCounterConfig::resetCountersTriggerInc);
  checkCounter(259, "resetAllCountersTrigger", &CounterConfig::resetAllCountersTrigger,
               &CounterConfig::resetAllCountersTriggerIs,
               &CounterConfig::resetAllCountersTriggerInc);
  checkScalar(260, "counterUpdateRequestTime", &CounterConfig::counterUpdateRequestTime,
              &CounterConfig::counterUpdateRequestTimeIs, 1.5);
}

TEST(Scalar, EveryStatusAttribute) {
  using I = IntfStatus;
  checkScalar(259, "lastResetTime", &I::lastResetTime, &I::lastResetTimeIs, 1.5);
  checkCounter(260, "requestsReceived", &I::requestsReceived, &I::requestsReceivedIs,
               &I::requestsReceivedInc);
  checkCounter(261, "requestsDropped", &I::requestsDropped, &I::requestsDroppedIs,
               &I::requestsDroppedInc);
  checkCounter(262, "repliesForwarded", &I::repliesForwarded, &I::repliesForwardedIs,
               &I::repliesForwardedInc);

  using S = Status;
  checkScalar(259, "runControl", &S::runControl, &S::runControlIs, true);
  checkScalar(260, "lastResetAllTime", &S::lastResetAllTime, &S::lastResetAllTimeIs, 1.5);
  checkCounter(261, "totalRequestsReceived", &S::totalRequestsReceived, &S::totalRequestsReceivedIs,
               &S::totalRequestsReceivedInc);
  checkCounter(262, "totalRequestsForwarded", &S::totalRequestsForwarded,
               &S::totalRequestsForwardedIs, &S::totalRequestsForwardedInc);
  checkCounter(263, "totalRequestsDropped", &S::totalRequestsDropped, &S::totalRequestsDroppedIs,
               &S::totalRequestsDroppedInc);
  checkCounter(264, "totalRepliesReceived", &S::totalRepliesReceived, &S::totalRepliesReceivedIs,
               &S::totalRepliesReceivedInc);
  checkCounter(265, "totalRepliesForwarded", &S::totalRepliesForwarded, &S::totalRepliesForwardedIs,
               &S::totalRepliesForwardedInc);
  checkCounter(266, "totalRepliesDropped", &S::totalRepliesDropped, &S::totalRepliesDroppedIs,
               &S::totalRepliesDroppedInc);
  checkCounter(267, "numSmartRelayedHosts", &S::numSmartRelayedHosts, &S::numSmartRelayedHostsIs,
               &S::numSmartRelayedHostsInc);
  checkScalar(269, "counterUpdateTime", &S::counterUpdateTime, &S::counterUpdateTimeIs, 1.5);
}

TEST(Scalar, EveryBindingAttribute) {
  using B = CrossVrfClientBinding;
  Plix::IpGenAddr const ip("10.0.0.1");
  checkScalar(259, "ingressVrfIp", &B::ingressVrfIp, &B::ingressVrfIpIs, {"red", ip});
  // Only the address differs from the default pair here, and only the VRF name in the next check,
  // so equality has to look at both fields for either write to count.
  checkScalar(260, "egressVrfIp", &B::egressVrfIp, &B::egressVrfIpIs, {"", ip});
  checkScalar(261, "serverVrfIp", &B::serverVrfIp, &B::serverVrfIpIs, {"red", {}});
}

TEST(Scalar, EveryLegacyAttribute) {
  using I = Legacy::IntfConfig;
  checkScalar(258, "clientAllowed", &I::clientAllowed, &I::clientAllowedIs, true);
  checkScalar(259, "circuitId", &I::circuitId, &I::circuitIdIs, "rack 7");
  checkScalar(260, "serverAllowed", &I::serverAllowed, &I::serverAllowedIs, true);
  checkScalar(261, "logVerbose", &Legacy::Config::logVerbose, &Legacy::Config::logVerboseIs, true);
}

TEST(Scalar, TheHostCountWrapsBelowZero) {
  Probe<Status> probe;
  EXPECT_EQ(probe.entity->numSmartRelayedHostsDec(1), 4294967295U);
  EXPECT_EQ(probe.entity->numSmartRelayedHostsDec(0), 4294967295U);
  // Taking 1 from 0 wraps to 2^32 - 1 and calls the reactor; taking away 0 adds a touch but no
  // call.
  EXPECT_EQ(probe.effects(), touched(2, {"numSmartRelayedHosts"}));
}

TEST(Scalar, TimesCompareAsFloatingPoint) {
  Probe<Status> probe;
  // -0.0 equals 0.0, so this write is no change and the stored zero stays positive. `signbit` is
  // needed because `==` cannot tell the two apart. The touch is the getter's.
  probe.entity->counterUpdateTimeIs(-0.0);
  EXPECT_FALSE(std::signbit(probe.entity->counterUpdateTime()));
  EXPECT_EQ(probe.effects(), touched(1));

  probe.entity->counterUpdateTimeIs(std::nan(""));
  probe.entity->counterUpdateTimeIs(std::nan(""));
  // NaN is unequal even to itself, so writing it twice counts as two changes.
  EXPECT_EQ(probe.effects(), changed(2, {"counterUpdateTime", "counterUpdateTime"}));
}

}  // namespace
}  // namespace Ip::Helper::DhcpRelay
