// An observer of any entity class that writes down what it is told.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "DhcpRelay/model/ClientContextTable.h"
#include "DhcpRelay/model/ConfigTable.h"
#include "DhcpRelay/model/CounterConfigTable.h"
#include "DhcpRelay/model/StatusTable.h"
#include "OldDhcpFwd/model/ConfigTable.h"
#include "tests/support/Values.h"

namespace Support {

using Calls = std::vector<std::string>;

/// How a call of a set's or collection's reactor is written down.
template <class Key>
std::string keyedCall(std::string_view attribute, Key const& key) {
  return std::string(attribute) + " " + streamed(key);
}

template <class X>
class RecorderBase : public X::Notifiee {
 public:
  /// The calls since the last time of asking: "alwaysOn", "intfConfig eth0", "exception 260" or
  /// "zeroReferences".
  Calls calls() { return std::exchange(calls_, {}); }

  void onNotificationException(Zel::AttributeId id) override {
    calls_.push_back(keyedCall("exception", id));
    if (rethrows) throw;
  }
  void onZeroReferences() override { calls_.emplace_back("zeroReferences"); }

  /// Runs inside every attribute's reactor.
  std::function<void()> action = [] {};
  bool rethrows = false;

 protected:
  void react(Schema::Row const& row) {
    calls_.emplace_back(row.name);
    action();
  }
  template <class Key>
  void react(Schema::Row const& row, Key const& key) {
    calls_.push_back(keyedCall(row.name, key));
    action();
  }

 private:
  Calls calls_;
};

template <class X>
using Recorder = typename X::template Reactors<RecorderBase<X>>;

/// A registered recorder that keeps the entity alive.
template <class X>
Zel::Ptr<Recorder<X>> record(Zel::Ptr<X> const& entity) {
  auto recorder = Zel::make<Recorder<X>>();
  recorder->notifierIs(entity);
  recorder->isRegisteredNotifieeIs(true);
  return recorder;
}

template <class X>
Zel::Ptr<Recorder<X>> recordWeakly(Zel::Ptr<X> const& entity) {
  auto recorder = record(entity);
  recorder->isWeakReferenceIs(true);
  return recorder;
}

}  // namespace Support
