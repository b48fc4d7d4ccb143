/*
 * Derives each client from its number alone, fills a context with clients 0 up to a count, and
 * checks a context by deriving the same clients again. That is why requireComplete can judge a
 * replica in a process that never saw the original. A change to the Client constructor therefore
 * alters both what is built and what is expected.
 */
#include "Bindings.h"

#include "Require.h"

namespace Bench {
namespace {

// Index 0 is the lowest byte: byteOf(0x12345678, 3) is 0x12.
constexpr std::uint8_t byteOf(std::uint32_t number, int index) {
  return static_cast<std::uint8_t>(number >> (8 * index));
}

// Multiplying by an odd number scatters the addresses and keeps them distinct.
Plix::EthAddr hardwareAddress(std::uint32_t number) {
  // The product wraps at 32 bits. Number 1 gives 02:00:9e:37:79:b1, where the leading 2 marks a
  // locally administered address.
  std::uint32_t const n = number * 0x9e3779b1;
  return Plix::EthAddr(
      Plix::EthAddr::Bytes{2, 0, byteOf(n, 3), byteOf(n, 2), byteOf(n, 1), byteOf(n, 0)});
}

// Only the low 24 bits of `host` count: ipAddress(10, 258) is 10.0.1.2.
Plix::IpGenAddr ipAddress(std::uint8_t network, std::uint32_t host) {
  return Plix::IpGenAddr(Plix::IpAddr(
      Plix::IpAddr::Bytes{network, byteOf(host, 2), byteOf(host, 1), byteOf(host, 0)}));
}

// An agent takes these from its configuration, so its bindings share the text. Those of a replica
// do not: it makes a string for each one that it reads.
L3::VrfName const tenantVrfs[] = {"tenant-red", "tenant-green", "tenant-blue"};
L3::VrfName const transitVrf = "transit";
L3::VrfName const serverVrf = "shared-services";

}  // namespace

Client::Client(std::uint32_t number)
    : chaddr(hardwareAddress(number)),
      ingress(tenantVrfs[number % std::size(tenantVrfs)], ipAddress(10, number)),
      egress(transitVrf, ipAddress(100, number % 16)),
      server(serverVrf, ipAddress(172, number % 4)) {}

Zel::Ptr<ClientContext> contextOf(std::uint32_t clients) {
  auto context = clientContextFactory("clients");
  for (std::uint32_t number = 0; number < clients; ++number) {
    Client const client(number);
    auto const binding = context->crossVrfClientBindingIs(client.chaddr);
    binding->ingressVrfIpIs(client.ingress);
    binding->egressVrfIpIs(client.egress);
    binding->serverVrfIpIs(client.server);
  }
  return context;
}

void requireComplete(ClientContext const& context, std::uint32_t clients) {
  // The loop below would notice a missing binding but not a surplus one, so the size is checked
  // too.
  require(context.crossVrfClientBinding().size() == clients, "the number of bindings is wrong");
  for (std::uint32_t number = 0; number < clients; ++number) {
    Client const client(number);
    auto const binding = context.crossVrfClientBinding(client.chaddr);
    require(binding && binding->ingressVrfIp() == client.ingress &&
                binding->egressVrfIp() == client.egress && binding->serverVrfIp() == client.server,
            "a binding is missing or differs");
  }
}

double bytesPerBinding(std::size_t heapGrowth, std::uint32_t clients) {
  require(heapGrowth >= clients * sizeof(CrossVrfClientBinding), "the heap cannot be measured");
  return static_cast<double>(heapGrowth) / clients;
}

}  // namespace Bench
