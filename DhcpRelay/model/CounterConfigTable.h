#pragma once

#include "DhcpRelay/CounterConfig.h"
#include "DhcpRelay/model/IntfCounterConfigTable.h"
#include "Schema/model/Table.h"

namespace Ip::Helper::DhcpRelay {

struct CounterConfig::Attr {
  static constexpr std::string_view typeName = "Ip::Helper::DhcpRelay::CounterConfig";

  static constexpr Schema::Collection<&CounterConfig::intfConfig_,
                                      Schema::keyed(&NotifieeConst::onIntfConfig)>
      intfConfig{258, "intfConfig"};
  static constexpr Schema::Scalar<&CounterConfig::resetAllCountersTrigger_,
                                  &NotifieeConst::onResetAllCountersTrigger>
      resetAllCountersTrigger{259, "resetAllCountersTrigger"};
  static constexpr Schema::Scalar<&CounterConfig::counterUpdateRequestTime_,
                                  &NotifieeConst::onCounterUpdateRequestTime>
      counterUpdateRequestTime{260, "counterUpdateRequestTime"};

  static constexpr std::tuple all{intfConfig, resetAllCountersTrigger, counterUpdateRequestTime};
};

/// Gives Base the reactors of CounterConfig, each as a call of its `react` with the attribute's
/// row.
template <class Base>
class CounterConfig::Reactors : public Base {
 public:
  using Base::Base;

  void onIntfConfig(Plix::IntfId key) { this->react(Attr::intfConfig, key); }
  void onIntfConfig() { this->react(Attr::intfConfig); }
  void onResetAllCountersTrigger() { this->react(Attr::resetAllCountersTrigger); }
  void onCounterUpdateRequestTime() { this->react(Attr::counterUpdateRequestTime); }
};

}  // namespace Ip::Helper::DhcpRelay
