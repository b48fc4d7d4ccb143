/*
 * Forks one child for each end of a Unix socket pair and gathers their readings through a shared
 * anonymous mapping, as ordinary writes would stay in the child's own memory. The parent closes
 * its two descriptors once both children run, then reaps both before it copies the result out.
 */
#include "Processes.h"

#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "Require.h"
#include "Zel/core/ScopeExit.h"

namespace Bench {
namespace {

pid_t start(End const& end, int socket, int otherSocket, Reading& result) {
  pid_t const child = fork();
  require(child >= 0, "cannot start a process");
  if (child > 0) return child;

  close(otherSocket);  // or this end would never see the other one go
  try {
    result = end(socket);
    // The child must never return into the caller's code. `_Exit` also skips exit handlers and
    // leaves inherited stdio buffers unflushed, so nothing is printed twice.
    std::_Exit(EXIT_SUCCESS);
  } catch (std::exception const& error) {
    std::fprintf(stderr, "bench: %s\n", error.what());
    std::_Exit(EXIT_FAILURE);
  }
}

bool succeeds(pid_t child) {
  int status = 0;
  return waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

std::array<int, 2> socketPair() {
  std::array<int, 2> sockets{};
  require(socketpair(AF_UNIX, SOCK_STREAM, 0, sockets.data()) == 0, "cannot make a socket pair");
  return sockets;
}

Exchange runEnds(End const& sender, End const& receiver) {
  void* const shared =
      mmap(nullptr, sizeof(Exchange), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  require(shared != MAP_FAILED, "cannot map memory");
  Zel::ScopeExit const unmap([shared] { munmap(shared, sizeof(Exchange)); });
  Exchange& exchange = *new (shared) Exchange;

  auto const sockets = socketPair();
  pid_t const receiving = start(receiver, sockets[0], sockets[1], exchange.receiver);
  pid_t const sending = start(sender, sockets[1], sockets[0], exchange.sender);
  close(sockets[0]);
  close(sockets[1]);

  // Stored before the receiver is waited for, so that a failed sender does not leave the receiver
  // unreaped.
  bool const hasSent = succeeds(sending);
  require(succeeds(receiving) && hasSent, "one end of a connection failed");
  return exchange;
}

}  // namespace Bench
