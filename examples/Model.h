#pragma once

#include <DhcpRelay/DhcpRelay.h>

#include <string>

namespace Relay = Ip::Helper::DhcpRelay;

/// Each process has all four trees. It writes and publishes two, and the others are its replicas.
struct Model {
  // Written by the configuration process.
  Zel::Ptr<Relay::Config> config = Relay::configFactory("config");
  Zel::Ptr<Relay::CounterConfig> counterConfig = Relay::counterConfigFactory("counterConfig");
  // Written by the agent.
  Zel::Ptr<Relay::Status> status = Relay::statusFactory("status");
  Zel::Ptr<Relay::ClientContext> clients = Relay::clientContextFactory("clients");
};

/// As in "10.0.0.1 in VRF red".
std::string describe(Relay::VrfIpPair const& address);

/// Every attribute that the two programs use, as a few lines of text.
std::string describe(Model const& model);
