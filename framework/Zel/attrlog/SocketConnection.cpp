/*
 * Moves bytes between a stream socket and an Endpoint without blocking. A process() call reads
 * once, sends what is pending, runs the flow-outs and sends again. Errors and a departed peer are
 * reported to the endpoint, whose state then decides whether the socket is closed.
 */
#include "Zel/attrlog/SocketConnection.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace Zel::NboAttrLog {
namespace {

constexpr std::size_t bytesPerRead = std::size_t{64} << 10;

bool isTransient(int error) { return error == EAGAIN || error == EINTR; }
bool meansPeerGone(int error) { return error == EPIPE || error == ECONNRESET; }

}  // namespace

// The handler closes the parameter because the members are gone by then, and no destructor runs
// for a half-built object. The exception goes on to the caller by itself.
SocketConnection::SocketConnection(int socket, Side side, Options const& options) try
    : socket_(socket), endpoint_(make<Endpoint>(side, options)) {
  if (socket < 0) throwRangeException("a connection needs an open socket");
} catch (...) {
  ::close(socket);
}

void SocketConnection::close() noexcept {
  // The member is -1 before the call, so a second close(), such as the destructor's, cannot hit a
  // reused descriptor number.
  if (socket_ >= 0) ::close(std::exchange(socket_, -1));
  endpoint_->close();
}

bool SocketConnection::hasOutputWaiting() const noexcept {
  return socket_ >= 0 && (state() != State::open || endpoint_->hasOutputWaiting());
}

// Passes run right after the log has been drained, and before the program can fill it again.
SocketConnection::State SocketConnection::process() {
  Endpoint::needNoCallback();
  if (state() == State::open) readSome();
  writeSome();
  endpoint_->runFlowOuts();
  writeSome();
  if (state() != State::open) close();
  return state();
}

// A result of 0 is the peer's orderly end. EAGAIN means the same only after a send has found the
// peer gone, since nothing is then left to read.
void SocketConnection::readSome() {
  std::uint8_t buffer[bytesPerRead];
  ssize_t const count = ::recv(socket_, buffer, sizeof buffer, MSG_DONTWAIT);
  int const error = count < 0 ? errno : 0;
  if (count > 0) {
    endpoint_->receive({buffer, static_cast<std::size_t>(count)});
  } else if (count == 0 || meansPeerGone(error) || (isPeerGone_ && error == EAGAIN)) {
    endpoint_->close(endpoint_->out()->peerName() + " closed the connection" +
                     (endpoint_->in()->hasPartialRecord() ? " in the middle of a record" : ""));
  } else if (!isTransient(error)) {
    fail(error, "recv");
  }
}

void SocketConnection::writeSome() {
  Out& out = *endpoint_->out();
  Bytes const pending = out.pending();
  if (state() != State::open || isPeerGone_ || pending.empty()) return;
  ssize_t const count =
      ::send(socket_, pending.data(), pending.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
  int const error = errno;
  if (count >= 0) {
    // The socket may take only a part: if it takes 600 of 1000 bytes, the other 400 wait for a
    // later call.
    out.consume(static_cast<std::size_t>(count));
  } else if (meansPeerGone(error)) {
    isPeerGone_ = true;  // the connection closes once the peer's last words have been read
  } else if (!isTransient(error)) {
    fail(error, "send");
  }
}

void SocketConnection::fail(int error, char const* call) {
  endpoint_->out()->failureIs(
      std::make_exception_ptr(std::system_error(error, std::generic_category(), call)));
}

}  // namespace Zel::NboAttrLog
