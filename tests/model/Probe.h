// Watches everything that an operation may do to an entity beside changing the attribute.
#pragma once

#include <gmock/gmock.h>

#include <stdexcept>

#include "tests/support/Recorder.h"

namespace Support {

namespace Legacy = Ip::Dhcp::Relay;

struct Effects {
  std::uint32_t changes = 0;
  std::uint32_t touches = 0;
  Calls calls;

  bool operator==(Effects const&) const = default;
  friend std::ostream& operator<<(std::ostream& stream, Effects const& effects) {
    return stream << effects.changes << " changes, " << effects.touches << " touches, calls "
                  << testing::PrintToString(effects.calls);
  }
};

inline Effects nothing() { return {}; }
inline Effects changed(std::uint32_t times, Calls calls = {}) { return {times, 0, calls}; }
inline Effects touched(std::uint32_t times, Calls calls = {}) { return {0, times, calls}; }

[[noreturn]] inline void misbehave() { throw std::runtime_error("a faulty observer"); }

/// A new entity with the default key, and a recorder on it.
template <class X>
class Probe {
 public:
  /// What has happened since the last time of asking.
  Effects effects() {
    auto const changes = std::exchange(changes_, entity->changeCount());
    auto const touches = std::exchange(touches_, entity->touchCount());
    return {changes_ - changes, touches_ - touches, recorder->calls()};
  }

  /// Checks the id under which a reactor's exception is reported when `notify` runs.
  void expectExceptionId(Zel::AttributeId id, std::function<void()> const& notify) {
    recorder->action = misbehave;
    notify();
    recorder->action = [] {};
    EXPECT_THAT(effects().calls, testing::ElementsAre(testing::_, keyedCall("exception", id)));
  }

  Zel::Ptr<X> const entity = Zel::make<X>(Schema::EntityKey<X>());
  Zel::Ptr<Recorder<X>> const recorder = record(entity);

 private:
  std::uint32_t changes_ = 0;
  std::uint32_t touches_ = 0;
};

}  // namespace Support
