#pragma once

#include <utility>

namespace Zel {

/// Runs an action, which must not throw, however the scope is left.
template <class Action>
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(Action action) : action_(std::move(action)) {}
  ScopeExit(ScopeExit const&) = delete;
  ScopeExit& operator=(ScopeExit const&) = delete;
  ~ScopeExit() { action_(); }

 private:
  Action action_;
};

}  // namespace Zel
