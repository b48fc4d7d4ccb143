/*
 * Drives a connection by polling its descriptor and letting it process, until the caller's
 * condition holds.
 */
#include "EventLoop.h"

#include <poll.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

using Zel::NboAttrLog::SocketConnection;
using State = SocketConnection::State;

void runUntil(SocketConnection& connection, std::function<bool()> const& isDone) {
  while (!isDone()) {
    if (connection.state() != State::open)
      throw std::runtime_error(connection.reason().stdString());

    // A socket is writable most of the time, so asking for POLLOUT with nothing to send would make
    // this loop spin.
    short const events = connection.hasOutputWaiting() ? POLLIN | POLLOUT : POLLIN;
    pollfd wait{connection.descriptor(), events, 0};
    if (poll(&wait, 1, -1) < 0 && errno != EINTR) {
      throw std::system_error(errno, std::generic_category(), "poll");
    }
    connection.process();  // observers and handlers run in here
  }
}

void runUntilClosed(SocketConnection& connection) {
  // `runUntil` tests this before it looks at the state, so a closed connection returns normally.
  runUntil(connection, [&] { return connection.state() == State::closed; });
}
