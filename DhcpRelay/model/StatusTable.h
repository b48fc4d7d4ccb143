/*
 * Describes the attributes of Status in rows of four kinds besides plain scalars and, through
 * Reactors, passes its notifications on with those rows. A Collection row has a keyed reactor, a
 * Child row a plain one, and the Constant row none. The functions in Status.cpp name these rows
 * directly, so a row's field and reactor must belong to the same attribute for a change to reach
 * the right listener.
 */
#pragma once

#include "DhcpRelay/Status.h"
#include "DhcpRelay/model/IntfStatusTable.h"
#include "Schema/model/Table.h"

namespace Ip::Helper::DhcpRelay {

struct Status::Attr {
  static constexpr std::string_view typeName = "Ip::Helper::DhcpRelay::Status";

  // Uses the keyed form of the reactor, so a listener can learn which interface entry changed and
  // need not scan the whole collection.
  static constexpr Schema::Collection<&Status::intfStatus_,
                                      Schema::keyed(&NotifieeConst::onIntfStatus)>
      intfStatus{258, "intfStatus"};
  static constexpr Schema::Scalar<&Status::runControl_, &NotifieeConst::onRunControl> runControl{
      259, "runControl"};
  static constexpr Schema::Scalar<&Status::lastResetAllTime_, &NotifieeConst::onLastResetAllTime>
      lastResetAllTime{260, "lastResetAllTime"};
  // The six totals have consecutive ids, 261 to 266: requests received, forwarded and dropped,
  // then replies in the same order. Their value and reactor types look alike, so a mix-up of two
  // rows could compile unnoticed.
  static constexpr Schema::Scalar<&Status::totalRequestsReceived_,
                                  &NotifieeConst::onTotalRequestsReceived>
      totalRequestsReceived{261, "totalRequestsReceived"};
  static constexpr Schema::Scalar<&Status::totalRequestsForwarded_,
                                  &NotifieeConst::onTotalRequestsForwarded>
      totalRequestsForwarded{262, "totalRequestsForwarded"};
  static constexpr Schema::Scalar<&Status::totalRequestsDropped_,
                                  &NotifieeConst::onTotalRequestsDropped>
      totalRequestsDropped{263, "totalRequestsDropped"};
  static constexpr Schema::Scalar<&Status::totalRepliesReceived_,
                                  &NotifieeConst::onTotalRepliesReceived>
      totalRepliesReceived{264, "totalRepliesReceived"};
  static constexpr Schema::Scalar<&Status::totalRepliesForwarded_,
                                  &NotifieeConst::onTotalRepliesForwarded>
      totalRepliesForwarded{265, "totalRepliesForwarded"};
  static constexpr Schema::Scalar<&Status::totalRepliesDropped_,
                                  &NotifieeConst::onTotalRepliesDropped>
      totalRepliesDropped{266, "totalRepliesDropped"};
  static constexpr Schema::Scalar<&Status::numSmartRelayedHosts_,
                                  &NotifieeConst::onNumSmartRelayedHosts>
      numSmartRelayedHosts{267, "numSmartRelayedHosts"};
  // A Constant row names no reactor, and accordingly Reactors has no function for it and
  // Status.cpp no setter.
  static constexpr Schema::Constant<&Status::numSmartRelayedHostsMax> numSmartRelayedHostsMax{
      268, "numSmartRelayedHostsMax"};
  static constexpr Schema::Scalar<&Status::counterUpdateTime_, &NotifieeConst::onCounterUpdateTime>
      counterUpdateTime{269, "counterUpdateTime"};
  // A Child row stands for a single owned slot, in contrast to the Collection row above, and its
  // reactor takes no key.
  static constexpr Schema::Child<&Status::aclStatusService_, &NotifieeConst::onAclStatusService>
      aclStatusService{270, "aclStatusService"};

  // Thirteen rows in id order, 258 to 270. The constant is listed with the rest even though it
  // never changes.
  static constexpr std::tuple all{intfStatus,
                                  runControl,
                                  lastResetAllTime,
                                  totalRequestsReceived,
                                  totalRequestsForwarded,
                                  totalRequestsDropped,
                                  totalRepliesReceived,
                                  totalRepliesForwarded,
                                  totalRepliesDropped,
                                  numSmartRelayedHosts,
                                  numSmartRelayedHostsMax,
                                  counterUpdateTime,
                                  aclStatusService};
  // Refers to the named row, so it stays correct if the order of `all` changes.
  static constexpr auto const& defaultCollection = intfStatus;
};

/// Gives Base the reactors of Status, each as a call of its `react` with the attribute's row.
template <class Base>
class Status::Reactors : public Base {
 public:
  using Base::Base;

  // The key travels with the row here; the overload below passes the row alone, for a notification
  // that names no single entry.
  void onIntfStatus(Plix::IntfId key) { this->react(Attr::intfStatus, key); }
  void onIntfStatus() { this->react(Attr::intfStatus); }
  void onRunControl() { this->react(Attr::runControl); }
  void onLastResetAllTime() { this->react(Attr::lastResetAllTime); }
  void onTotalRequestsReceived() { this->react(Attr::totalRequestsReceived); }
  void onTotalRequestsForwarded() { this->react(Attr::totalRequestsForwarded); }
  void onTotalRequestsDropped() { this->react(Attr::totalRequestsDropped); }
  void onTotalRepliesReceived() { this->react(Attr::totalRepliesReceived); }
  void onTotalRepliesForwarded() { this->react(Attr::totalRepliesForwarded); }
  void onTotalRepliesDropped() { this->react(Attr::totalRepliesDropped); }
  void onNumSmartRelayedHosts() { this->react(Attr::numSmartRelayedHosts); }
  void onCounterUpdateTime() { this->react(Attr::counterUpdateTime); }
  // Reports the child slot itself. No argument says which child is in it, so a listener has to
  // read that from the Status.
  void onAclStatusService() { this->react(Attr::aclStatusService); }
};

}  // namespace Ip::Helper::DhcpRelay
