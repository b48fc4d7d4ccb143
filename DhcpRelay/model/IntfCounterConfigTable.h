#pragma once

#include "DhcpRelay/IntfCounterConfig.h"
#include "Schema/model/Table.h"

namespace Ip::Helper::DhcpRelay {

struct IntfCounterConfig::Attr {
  static constexpr std::string_view typeName = "Ip::Helper::DhcpRelay::IntfCounterConfig";

  static constexpr Schema::Key<&IntfCounterConfig::intfId_> intfId{258, "intfId"};
  static constexpr Schema::Scalar<&IntfCounterConfig::resetCountersTrigger_,
                                  &NotifieeConst::onResetCountersTrigger>
      resetCountersTrigger{259, "resetCountersTrigger"};

  static constexpr std::tuple all{intfId, resetCountersTrigger};
};

/// Gives Base the reactors of IntfCounterConfig, each as a call of its `react` with the attribute's
/// row.
template <class Base>
class IntfCounterConfig::Reactors : public Base {
 public:
  using Base::Base;

  void onResetCountersTrigger() { this->react(Attr::resetCountersTrigger); }
};

}  // namespace Ip::Helper::DhcpRelay
