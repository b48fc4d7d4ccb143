// The clients that the benchmarks work on. Each follows from its number, so that two processes
// agree on them without sharing anything.
#pragma once

#include "DhcpRelay/DhcpRelay.h"

namespace Bench {

using namespace Ip::Helper::DhcpRelay;

struct Client {
  explicit Client(std::uint32_t number);

  Plix::EthAddr chaddr;
  VrfIpPair ingress;
  VrfIpPair egress;
  VrfIpPair server;
};

/// A context with a binding, complete with its three addresses, for each of the first clients.
Zel::Ptr<ClientContext> contextOf(std::uint32_t clients);

/// Fails the run unless the context holds exactly what contextOf(clients) does.
void requireComplete(ClientContext const& context, std::uint32_t clients);

/// Fails the run for less than the objects alone take: then the heap is not malloc's to report.
double bytesPerBinding(std::size_t heapGrowth, std::uint32_t clients);

}  // namespace Bench
