#pragma once

#include "OldDhcpFwd/Config.h"
#include "OldDhcpFwd/model/IntfConfigTable.h"
#include "Schema/model/Table.h"

namespace Ip::Dhcp::Relay {

struct Config::Attr {
  static constexpr std::string_view typeName = "Ip::Dhcp::Relay::Config";

  static constexpr Schema::Set<&Config::serverIp_, Schema::keyed(&NotifieeConst::onServerIp)>
      serverIp{258, "serverIp"};
  static constexpr Schema::Set<&Config::serverIntf_, Schema::keyed(&NotifieeConst::onServerIntf)>
      serverIntf{259, "serverIntf"};
  static constexpr Schema::Collection<&Config::intfConfig_,
                                      Schema::keyed(&NotifieeConst::onIntfConfig)>
      intfConfig{260, "intfConfig"};
  static constexpr Schema::Scalar<&Config::logVerbose_, &NotifieeConst::onLogVerbose> logVerbose{
      261, "logVerbose"};

  static constexpr std::tuple all{serverIp, serverIntf, intfConfig, logVerbose};
};

/// Gives Base the reactors of Config, each as a call of its `react` with the attribute's row.
template <class Base>
class Config::Reactors : public Base {
 public:
  using Base::Base;

  void onServerIp(Plix::IpAddr key) { this->react(Attr::serverIp, key); }
  void onServerIp() { this->react(Attr::serverIp); }
  void onServerIntf(Zel::String8 key) { this->react(Attr::serverIntf, key); }
  void onServerIntf() { this->react(Attr::serverIntf); }
  void onIntfConfig(Zel::Name key) { this->react(Attr::intfConfig, key); }
  void onIntfConfig() { this->react(Attr::intfConfig); }
  void onLogVerbose() { this->react(Attr::logVerbose); }
};

}  // namespace Ip::Dhcp::Relay
