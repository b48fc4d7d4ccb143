// A peer in a process of its own is killed in the middle of a sync.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "Sockets.h"
#include "tests/support/Recorder.h"

namespace {

using namespace Ip::Helper::DhcpRelay;
using namespace Sockets;
using testing::ElementsAre;
using testing::ExitedWithCode;
using testing::KilledBySignal;
using Trees::difference;

// Several times what a socket and a log hold, so that no sync can finish before its reader has.
constexpr unsigned clients = 10'000;

/// False if the connection ends first. The time only keeps a broken test from hanging.
bool runUntil(SocketConnection& connection, std::function<bool()> const& isDone) {
  while (!isDone() && turn(connection, 120'000)) continue;
  return isDone();
}

bool runUntilClosed(SocketConnection& connection) {
  return runUntil(connection, [&] { return connection.state() == State::closed; });
}

/// A child process that runs `main` on one end of a connection, and this process's end of it.
class Peer {
 public:
  explicit Peer(std::function<bool(SocketConnection&)> const& main) : pid_(fork()) {
    if (pid_ < 0) throw std::system_error(errno, std::generic_category(), "fork");
    close(sockets_[pid_ == 0 ? 0 : 1]);
    if (pid_ == 0) runChild(main);
    connection.emplace(sockets_[0], Side::accepting);
  }
  ~Peer() {
    if (pid_ != 0) kill();
  }

  int kill() {
    ::kill(pid_, SIGKILL);
    return wait();
  }
  int wait() {
    int status = 0;
    EXPECT_GT(waitpid(std::exchange(pid_, 0), &status, 0), 0);
    return status;
  }

  std::optional<SocketConnection> connection;

 private:
  [[noreturn]] void runChild(std::function<bool(SocketConnection&)> const& main) noexcept {
    SocketConnection own(sockets_[1], Side::connecting);
    _exit(main(own) ? 0 : 1);
  }

  std::array<int, 2> sockets_ = socketPair();
  pid_t pid_;
};

struct KilledPeer : testing::Test {
  KilledPeer() { bindClients(*source, 0, clients); }

  void changeSource() {
    for (unsigned n = 0; n < clients; n += 3) source->crossVrfClientBindingDel(client(n));
    bindClients(*source, clients / 2, clients + 100, "blue");
  }

  Zel::Ptr<ClientContext> source = clientContextFactory("clients");
  Zel::Ptr<ClientContext> replica = clientContextFactory("clients");
};

TEST_F(KilledPeer, LeavesAPartialReplicaThatTheNextPublisherCompletes) {
  auto const publish = [this](SocketConnection& connection) {
    connection.publish(source);
    return runUntilClosed(connection);
  };
  Peer victim(publish);
  receiveInto(*victim.connection, replica);
  ASSERT_TRUE(
      runUntil(*victim.connection, [&] { return !replica->crossVrfClientBinding().empty(); }));

  EXPECT_PRED1(KilledBySignal(SIGKILL), victim.kill());
  EXPECT_TRUE(runUntilClosed(*victim.connection));
  EXPECT_THAT(holdings(*victim.connection), ElementsAre(0, 0, 0));
  EXPECT_NE(difference(source, replica), "");

  changeSource();
  Peer successor(publish);
  SocketConnection& connection = *successor.connection;
  receiveInto(connection, replica);
  ASSERT_TRUE(runUntil(connection, [&] { return connection.isCaughtUp(*replica); }));
  EXPECT_EQ(difference(source, replica), "");
}

TEST_F(KilledPeer, LeavesAPublisherThatServesTheNextReceiver) {
  std::signal(SIGPIPE, SIG_DFL);
  Peer victim([this](SocketConnection& connection) {
    auto const watcher = Support::record(replica);
    watcher->action = [this] {
      if (replica->crossVrfClientBinding().size() == 100) raise(SIGKILL);
    };
    receiveInto(connection, replica);
    return runUntilClosed(connection);
  });
  victim.connection->publish(source);

  ASSERT_TRUE(runUntilClosed(*victim.connection));
  EXPECT_PRED1(KilledBySignal(SIGKILL), victim.wait());
  EXPECT_TRUE(source->notifiees().empty());

  // The child compares what it receives with the copy of the source that it was forked with.
  changeSource();
  Peer successor([this](SocketConnection& connection) {
    receiveInto(connection, replica);
    return runUntil(connection, [&] { return connection.isCaughtUp(*replica); }) &&
           difference(source, replica).empty();
  });
  successor.connection->publish(source);
  ASSERT_TRUE(runUntilClosed(*successor.connection));
  EXPECT_PRED1(ExitedWithCode(0), successor.wait());
}

}  // namespace
