/*
 * Declares the rows that tie each IntfConfig attribute to its id, name, field and reactor, and the
 * Reactors template that forwards notifications with those rows. Sets use a keyed reactor and
 * scalars a plain one. The .cpp functions and Reactors both refer to these rows, so a field or
 * reactor is rebound in one place.
 */
#pragma once

#include "DhcpRelay/IntfConfig.h"
#include "DhcpRelay/model/EnumTables.h"
#include "Schema/model/Table.h"

namespace Ip::Helper::DhcpRelay {

struct IntfConfig::Attr {
  static constexpr std::string_view typeName = "Ip::Helper::DhcpRelay::IntfConfig";

  // The reactor is wrapped in keyed() because a set's reactor is told which key changed; the
  // scalar rows below give the member address directly.
  static constexpr Schema::Set<&IntfConfig::serverIp_, Schema::keyed(&NotifieeConst::onServerIp)>
      serverIp{258, "serverIp"};
  static constexpr Schema::Set<&IntfConfig::serverIp6_, Schema::keyed(&NotifieeConst::onServerIp6)>
      serverIp6{259, "serverIp6"};
  static constexpr Schema::Set<&IntfConfig::serverHostname_,
                               Schema::keyed(&NotifieeConst::onServerHostname)>
      serverHostname{260, "serverHostname"};
  static constexpr Schema::Scalar<&IntfConfig::circuitId_, &NotifieeConst::onCircuitId> circuitId{
      261, "circuitId"};
  static constexpr Schema::Scalar<&IntfConfig::smartRelay_, &NotifieeConst::onSmartRelay>
      smartRelay{262, "smartRelay"};

  static constexpr std::tuple all{serverIp, serverIp6, serverHostname, circuitId, smartRelay};
  // A reference to the serverIp row itself, not to the copy stored in `all`.
  static constexpr auto const& defaultCollection = serverIp;
};

/// Gives Base the reactors of IntfConfig, each as a call of its `react` with the attribute's row.
template <class Base>
class IntfConfig::Reactors : public Base {
 public:
  using Base::Base;

  // Both forms are declared together, because declaring one alone would hide the other if it were
  // inherited from Base.
  void onServerIp(VrfIpPair const& key) { this->react(Attr::serverIp, key); }
  void onServerIp() { this->react(Attr::serverIp); }
  void onServerIp6(Plix::Ip6Addr const& key) { this->react(Attr::serverIp6, key); }
  void onServerIp6() { this->react(Attr::serverIp6); }
  void onServerHostname(VrfHostnamePair const& key) { this->react(Attr::serverHostname, key); }
  void onServerHostname() { this->react(Attr::serverHostname); }
  void onCircuitId() { this->react(Attr::circuitId); }
  void onSmartRelay() { this->react(Attr::smartRelay); }
};

}  // namespace Ip::Helper::DhcpRelay
