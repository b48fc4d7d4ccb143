#pragma once

#include "DhcpRelay/Config.h"
#include "DhcpRelay/model/IntfConfigTable.h"
#include "Schema/model/Table.h"

namespace Ip::Helper::DhcpRelay {

struct Config::Attr {
  static constexpr std::string_view typeName = "Ip::Helper::DhcpRelay::Config";

  static constexpr Schema::Collection<&Config::intfConfig_,
                                      Schema::keyed(&NotifieeConst::onIntfConfig)>
      intfConfig{258, "intfConfig"};
  static constexpr Schema::Scalar<&Config::circuitIdOptOn_, &NotifieeConst::onCircuitIdOptOn>
      circuitIdOptOn{259, "circuitIdOptOn"};
  static constexpr Schema::Scalar<&Config::alwaysOn_, &NotifieeConst::onAlwaysOn> alwaysOn{
      260, "alwaysOn"};
  static constexpr Schema::Scalar<&Config::smartRelayGlobal_, &NotifieeConst::onSmartRelayGlobal>
      smartRelayGlobal{261, "smartRelayGlobal"};
  static constexpr Schema::Child<&Config::serviceAclTypeVrfMap_,
                                 &NotifieeConst::onServiceAclTypeVrfMap>
      serviceAclTypeVrfMap{262, "serviceAclTypeVrfMap"};

  static constexpr std::tuple all{intfConfig, circuitIdOptOn, alwaysOn, smartRelayGlobal,
                                  serviceAclTypeVrfMap};
  static constexpr auto const& defaultCollection = intfConfig;
};

/// Gives Base the reactors of Config, each as a call of its `react` with the attribute's row.
template <class Base>
class Config::Reactors : public Base {
 public:
  using Base::Base;

  void onIntfConfig(Zel::Name key) { this->react(Attr::intfConfig, key); }
  void onIntfConfig() { this->react(Attr::intfConfig); }
  void onCircuitIdOptOn() { this->react(Attr::circuitIdOptOn); }
  void onAlwaysOn() { this->react(Attr::alwaysOn); }
  void onSmartRelayGlobal() { this->react(Attr::smartRelayGlobal); }
  void onServiceAclTypeVrfMap() { this->react(Attr::serviceAclTypeVrfMap); }
};

}  // namespace Ip::Helper::DhcpRelay
