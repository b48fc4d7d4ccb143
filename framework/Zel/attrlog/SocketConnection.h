#pragma once

#include "Zel/attrlog/Endpoint.h"

namespace Zel::NboAttrLog {

/// An Endpoint on a connected stream socket, driven by the program's own event loop:
///
///     short const events = connection.hasOutputWaiting() ? POLLIN | POLLOUT : POLLIN;
///     pollfd wait{connection.descriptor(), events, 0};
///     poll(&wait, 1, -1);
///     if (connection.process() != State::open) report(connection.reason());
///
/// A peer that has gone, even in the middle of a record, is a closed connection. Nothing checks
/// who the peer is. An observer or a handler may close its connection, but not destroy it.
class ZEL_EXPORT SocketConnection {
 public:
  using State = Endpoint::State;

  /// Owns the socket from here on, also if it raises. The socket's flags stay as they are.
  SocketConnection(int socket, Side side, Options const& options = {});
  SocketConnection(SocketConnection const&) = delete;
  SocketConnection& operator=(SocketConnection const&) = delete;
  ~SocketConnection() { close(); }

  // As in Endpoint.
  void publish(Ptr<Entity> const& entity, Zel_BitSet flags = {}) {
    endpoint_->publish(entity, flags);
  }
  void replicaHandlerIs(Endpoint::ReplicaHandler handler) {
    endpoint_->replicaHandlerIs(std::move(handler));
  }
  void caughtUpHandlerIs(Endpoint::CaughtUpHandler handler) {
    endpoint_->caughtUpHandlerIs(std::move(handler));
  }
  bool isCaughtUp(Entity const& replica) const { return endpoint_->isCaughtUp(replica); }
  State state() const noexcept { return endpoint_->state(); }
  String8 reason() const { return endpoint_->reason(); }

  /// -1 once the socket has been closed.
  int descriptor() const noexcept { return socket_; }
  /// Whether to wait for the socket to be writable too. Any change of a mirrored entity can make it
  /// so, and so can a failure that process() has yet to act on.
  bool hasOutputWaiting() const noexcept;

  /// Reads, applies and writes a bounded amount, without blocking. It may leave the socket ready,
  /// so wait on levels and not on edges. Raises InternalException, and does nothing, if it is
  /// called from an observer or a handler.
  State process();

  /// Closes the socket and releases every adapter. Output that is still waiting is not sent.
  void close() noexcept;

  /// For its logs and counters.
  Endpoint const& endpoint() const noexcept { return *endpoint_; }

 private:
  void readSome();
  void writeSome();
  void fail(int error, char const* call);

  int socket_;
  bool isPeerGone_ = false;
  Ptr<Endpoint> endpoint_;
};

}  // namespace Zel::NboAttrLog
