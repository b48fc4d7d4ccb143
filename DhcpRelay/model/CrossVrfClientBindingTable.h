/*
 * Describes the attributes of CrossVrfClientBinding as compile-time rows and turns its
 * notifications into calls that carry those rows. A row binds an id and a name to a field and, for
 * the three pairs, to the reactor for that field. The setters name a row directly, and Reactors
 * passes the same row to `react`.
 */
#pragma once

#include "DhcpRelay/CrossVrfClientBinding.h"
#include "Schema/model/Table.h"

namespace Ip::Helper::DhcpRelay {

struct CrossVrfClientBinding::Attr {
  static constexpr std::string_view typeName = "Ip::Helper::DhcpRelay::CrossVrfClientBinding";

  // A Key row names no reactor, which fits a field that is set at construction.
  static constexpr Schema::Key<&CrossVrfClientBinding::chaddr_> chaddr{258, "chaddr"};
  static constexpr Schema::Scalar<&CrossVrfClientBinding::ingressVrfIp_,
                                  &NotifieeConst::onIngressVrfIp>
      ingressVrfIp{259, "ingressVrfIp"};
  static constexpr Schema::Scalar<&CrossVrfClientBinding::egressVrfIp_,
                                  &NotifieeConst::onEgressVrfIp>
      egressVrfIp{260, "egressVrfIp"};
  static constexpr Schema::Scalar<&CrossVrfClientBinding::serverVrfIp_,
                                  &NotifieeConst::onServerVrfIp>
      serverVrfIp{261, "serverVrfIp"};

  // The tuple holds copies of the rows, in id order from 258 to 261. A new row must be added here
  // too, since the compiler does not notice one left out.
  static constexpr std::tuple all{chaddr, ingressVrfIp, egressVrfIp, serverVrfIp};
};

/// Gives Base the reactors of CrossVrfClientBinding, each as a call of its `react` with the
/// attribute's row.
template <class Base>
class CrossVrfClientBinding::Reactors : public Base {
 public:
  using Base::Base;

  void onIngressVrfIp() { this->react(Attr::ingressVrfIp); }
  void onEgressVrfIp() { this->react(Attr::egressVrfIp); }
  void onServerVrfIp() { this->react(Attr::serverVrfIp); }
};

}  // namespace Ip::Helper::DhcpRelay
