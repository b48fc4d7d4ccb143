#pragma once

#include "DhcpRelay/ClientContext.h"
#include "DhcpRelay/model/CrossVrfClientBindingTable.h"
#include "Schema/model/Table.h"

namespace Ip::Helper::DhcpRelay {

struct ClientContext::Attr {
  static constexpr std::string_view typeName = "Ip::Helper::DhcpRelay::ClientContext";

  static constexpr Schema::Collection<&ClientContext::crossVrfClientBinding_,
                                      Schema::keyed(&NotifieeConst::onCrossVrfClientBinding)>
      crossVrfClientBinding{258, "crossVrfClientBinding"};

  static constexpr std::tuple all{crossVrfClientBinding};
};

/// Gives Base the reactors of ClientContext, each as a call of its `react` with the attribute's
/// row.
template <class Base>
class ClientContext::Reactors : public Base {
 public:
  using Base::Base;

  void onCrossVrfClientBinding(Plix::EthAddr const& key) {
    this->react(Attr::crossVrfClientBinding, key);
  }
  void onCrossVrfClientBinding() { this->react(Attr::crossVrfClientBinding); }
};

}  // namespace Ip::Helper::DhcpRelay
