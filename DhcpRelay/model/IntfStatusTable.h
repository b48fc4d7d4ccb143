/*
 * Lists the attributes of IntfStatus as compile-time rows and forwards its notifications to
 * `react` with the matching row. The interface id is a Key row without a reactor; the time and the
 * counters are scalars, each with its own.
 */
#pragma once

#include "DhcpRelay/IntfStatus.h"
#include "Schema/model/Table.h"

namespace Ip::Helper::DhcpRelay {

// Being a nested struct, Attr may take the addresses of the class's private fields.
struct IntfStatus::Attr {
  static constexpr std::string_view typeName = "Ip::Helper::DhcpRelay::IntfStatus";

  static constexpr Schema::Key<&IntfStatus::intfId_> intfId{258, "intfId"};
  static constexpr Schema::Scalar<&IntfStatus::lastResetTime_, &NotifieeConst::onLastResetTime>
      lastResetTime{259, "lastResetTime"};
  static constexpr Schema::Scalar<&IntfStatus::requestsReceived_,
                                  &NotifieeConst::onRequestsReceived>
      requestsReceived{260, "requestsReceived"};
  static constexpr Schema::Scalar<&IntfStatus::requestsDropped_, &NotifieeConst::onRequestsDropped>
      requestsDropped{261, "requestsDropped"};
  static constexpr Schema::Scalar<&IntfStatus::repliesForwarded_,
                                  &NotifieeConst::onRepliesForwarded>
      repliesForwarded{262, "repliesForwarded"};

  // Keeps the rows in id order, 258 to 262. Other entity types use the same numbers, so an id
  // means something only together with its type.
  static constexpr std::tuple all{intfId, lastResetTime, requestsReceived, requestsDropped,
                                  repliesForwarded};
};

/// Gives Base the reactors of IntfStatus, each as a call of its `react` with the attribute's row.
template <class Base>
class IntfStatus::Reactors : public Base {
 public:
  using Base::Base;

  // `this->` is required: Base is a template parameter, so an unqualified `react` would not be
  // looked up in it.
  void onLastResetTime() { this->react(Attr::lastResetTime); }
  void onRequestsReceived() { this->react(Attr::requestsReceived); }
  void onRequestsDropped() { this->react(Attr::requestsDropped); }
  void onRepliesForwarded() { this->react(Attr::repliesForwarded); }
};

}  // namespace Ip::Helper::DhcpRelay
