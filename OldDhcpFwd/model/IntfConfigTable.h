#pragma once

#include "OldDhcpFwd/IntfConfig.h"
#include "Schema/model/Table.h"

namespace Ip::Dhcp::Relay {

struct IntfConfig::Attr {
  static constexpr std::string_view typeName = "Ip::Dhcp::Relay::IntfConfig";

  static constexpr Schema::Scalar<&IntfConfig::clientAllowed_, &NotifieeConst::onClientAllowed>
      clientAllowed{258, "clientAllowed"};
  static constexpr Schema::Scalar<&IntfConfig::circuitId_, &NotifieeConst::onCircuitId> circuitId{
      259, "circuitId"};
  static constexpr Schema::Scalar<&IntfConfig::serverAllowed_, &NotifieeConst::onServerAllowed>
      serverAllowed{260, "serverAllowed"};

  static constexpr std::tuple all{clientAllowed, circuitId, serverAllowed};
};

/// Gives Base the reactors of IntfConfig, each as a call of its `react` with the attribute's row.
template <class Base>
class IntfConfig::Reactors : public Base {
 public:
  using Base::Base;

  void onClientAllowed() { this->react(Attr::clientAllowed); }
  void onCircuitId() { this->react(Attr::circuitId); }
  void onServerAllowed() { this->react(Attr::serverAllowed); }
};

}  // namespace Ip::Dhcp::Relay
