#pragma once

#include "Zel/core/ReactorAdapter.h"

namespace Schema {

/// The base of an observer of X that hands every change on, as a row and perhaps a key, to the
/// `react` of a generic wrapper or a state adapter. X::Reactors gives it the reactors.
template <class X, class Reactor>
class Forwarder : public Zel::ReactorAdapter<typename X::Notifiee, Reactor> {
 public:
  using Zel::ReactorAdapter<typename X::Notifiee, Reactor>::ReactorAdapter;

 protected:
  template <class... Change>
  void react(Change const&... change) {
    if (auto const reactor = this->zelReactorAdapter()) reactor->react(change...);
  }
};

}  // namespace Schema
