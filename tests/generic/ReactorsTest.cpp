// A row without its forward in X::Reactors would be hidden from every wrapper and every mirror.
#include <gtest/gtest.h>

#include "DhcpRelay/model/ClientContextTable.h"
#include "DhcpRelay/model/ConfigTable.h"
#include "DhcpRelay/model/CounterConfigTable.h"
#include "DhcpRelay/model/StatusTable.h"
#include "OldDhcpFwd/model/ConfigTable.h"

namespace {

/// The row's id, and the number of keys that came with it.
using Call = std::pair<Zel::AttributeId, std::size_t>;

template <class X>
struct Probe : X::Notifiee {
  // Accepts a reactor with or without a key; the size of the pack records which kind was called.
  template <class... Key>
  void react(Schema::Row const& row, Key const&...) {
    calls.emplace_back(row.id, sizeof...(Key));
  }
  std::vector<Call> calls;
};

template <class X>
void expectEveryRowIsForwarded() {
  typename X::template Reactors<Probe<X>> probe;
  // Calls go through the base class, so a row that Reactors does not forward ends in the base's
  // own reactor and records nothing. The two lists then differ.
  typename X::NotifieeConst& notifiee = probe;
  std::vector<Call> expected;
  Schema::forEachRow<X>([&]<class R>(R const& row) {
    // Rows that are neither keyed nor reactive are not called and add nothing to the expected
    // list.
    if constexpr (Schema::KeyedRow<R>) {
      (notifiee.*R::reactor)(Schema::KeyOf<R>());
      expected.emplace_back(row.id, 1);
    } else if constexpr (Schema::ReactiveRow<R>) {
      (notifiee.*R::reactor)();
      expected.emplace_back(row.id, 0);
    }
  });
  // Compares ids, key counts and order together, and names the table on failure.
  EXPECT_EQ(probe.calls, expected) << X::Attr::typeName;
}

template <class... X>
void expectEveryTableIsForwarded() {
  (expectEveryRowIsForwarded<X>(), ...);
}

TEST(Reactors, ForwardEveryRowOfEveryTable) {
  using namespace Ip::Helper::DhcpRelay;
  expectEveryTableIsForwarded<IntfCounterConfig, CounterConfig, IntfConfig, Config, IntfStatus,
                              Status, CrossVrfClientBinding, ClientContext,
                              Ip::Dhcp::Relay::IntfConfig, Ip::Dhcp::Relay::Config>();
}

}  // namespace
