// Connections over real sockets, and an event loop that drives several of them in one process.
#pragma once

#include <gmock/gmock.h>
#include <poll.h>
#include <sys/socket.h>

#include <array>
#include <system_error>

#include "Trees.h"
#include "Zel/Mirror.h"

namespace Sockets {

using namespace Zel::NboAttrLog;
using Trees::EntityPtr;
using State = SocketConnection::State;

/// The sockets are left blocking: a connection must not depend on their flags.
inline std::array<int, 2> socketPair() {
  std::array<int, 2> sockets;
  if (socketpair(AF_UNIX, SOCK_STREAM, 0, sockets.data()) != 0) {
    throw std::system_error(errno, std::generic_category(), "socketpair");
  }
  return sockets;
}

/// Processes the connection if an event loop would be woken for it within the time given.
inline bool turn(SocketConnection& connection, int milliseconds = 0) {
  short const events = connection.hasOutputWaiting() ? POLLIN | POLLOUT : POLLIN;
  pollfd wait{connection.descriptor(), events, 0};
  if (wait.fd < 0 || poll(&wait, 1, milliseconds) <= 0) return false;
  connection.process();
  return true;
}

/// Runs until no connection has anything to do.
template <class... Connections>
void settle(Connections&... connections) {
  for (int turns = 0; (int{turn(connections)} + ...) > 0; ++turns) {
    ASSERT_LT(turns, 1'000'000) << "a connection spins";
  }
}

/// Answers every announcement with this entity.
inline void receiveInto(SocketConnection& connection, EntityPtr const& replica,
                        Zel::Zel_BitSet flags = {}) {
  connection.replicaHandlerIs([=](EntityPtr const&) { return Replica{replica, flags}; });
}

/// Both ends of a connection.
struct Pair {
  explicit Pair(Options const& sending = {}, Options const& receiving = {})
      : sender(sockets[0], Side::accepting, sending),
        receiver(sockets[1], Side::connecting, receiving) {}

  void mirror(EntityPtr const& source, EntityPtr const& replica) {
    receiveInto(receiver, replica);
    sender.publish(source);
    settle();
  }
  void settle() { Sockets::settle(sender, receiver); }

  std::array<int, 2> const sockets = socketPair();
  SocketConnection sender;
  SocketConnection receiver;
};

/// Adapters, flow-outs and input states.
inline std::array<std::size_t, 3> holdings(SocketConnection const& connection) {
  Endpoint const& endpoint = connection.endpoint();
  return {endpoint.reactorCount(), endpoint.flowOutCount(), endpoint.flowInCount()};
}

inline Plix::EthAddr client(unsigned number) {
  auto const byte = [number](unsigned shift) { return static_cast<std::uint8_t>(number >> shift); };
  return Plix::EthAddr(Plix::EthAddr::Bytes{2, 0, byte(24), byte(16), byte(8), byte(0)});
}

/// Binds the clients with these numbers. A thousand make about 170 kB of records.
inline void bindClients(Ip::Helper::DhcpRelay::ClientContext& context, unsigned first, unsigned end,
                        char const* vrf = "red") {
  for (unsigned n = first; n < end; ++n) {
    context.crossVrfClientBindingIs(client(n))->serverVrfIpIs({vrf, Plix::IpGenAddr("10.0.0.1")});
  }
}

}  // namespace Sockets
