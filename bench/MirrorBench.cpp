// The work between two processes. A time runs from the sender's first step to the receiver's last.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <unistd.h>

#include <vector>

#include "Bindings.h"
#include "Heap.h"
#include "Processes.h"
#include "Require.h"
#include "Zel/Mirror.h"

namespace Bench {
namespace {

using Zel::NboAttrLog::Side;
using Zel::NboAttrLog::SocketConnection;

// The condition is tested before the state, so that awaitClose can end on a closed connection
// instead of failing on it.
template <class Condition>
void driveUntil(SocketConnection& connection, Condition const& isDone) {
  while (!isDone()) {
    require(connection.state() == SocketConnection::State::open, connection.reason().charPtr());
    // A socket is writable most of the time. Asking for POLLOUT with nothing to send would make
    // poll return at once and the loop spin.
    short const events = connection.hasOutputWaiting() ? POLLIN | POLLOUT : POLLIN;
    pollfd wait{connection.descriptor(), events, 0};
    // Zero after a minute of silence and -1 on an error both fail here.
    require(poll(&wait, 1, 60'000) == 1, "the other end has stalled");
    connection.process();
  }
}

// Returns once the connection has nothing left to hand over, which does not mean that the other
// end has read it.
void flush(SocketConnection& connection) {
  driveUntil(connection, [&] { return !connection.hasOutputWaiting(); });
}

void awaitClose(SocketConnection& connection) {
  driveUntil(connection, [&] { return connection.state() == SocketConnection::State::closed; });
}

/// The receiving end of a connection, and the one tree that it follows.
template <class X>
struct Follower {
  // Returns only when the tree has caught up, so `replica` is set for whoever holds a Follower.
  // The handler keeps `this`, so the object must stay where it was built.
  explicit Follower(int socket) : connection(socket, Side::accepting) {
    connection.replicaHandlerIs([](auto const& root) { return Zel::NboAttrLog::Replica{root}; });
    connection.caughtUpHandlerIs([this](auto const& root) {
      replica = Zel::dynamicCast<X>(root);
      // The changes of the first sync are counted in here, and applyChanges subtracts them.
      changesWhenCaughtUp = root->changeCount();
    });
    driveUntil(connection, [this] { return replica != nullptr; });
  }

  SocketConnection connection;
  Zel::Ptr<X> replica;
  std::uint32_t changesWhenCaughtUp = 0;
};

void reportTime(benchmark::State& state, Exchange const& exchange, std::size_t items) {
  state.SetIterationTime(exchange.seconds());
  // Half a second for 1,000,000 items is 500 ns each.
  state.counters["ns_each"] = 1e9 * exchange.seconds() / static_cast<double>(items);
}

// One iteration is a whole exchange between two ends. Its time is set by hand through reportTime,
// as no single process sees both the start and the finish.
void runOnce(benchmark::internal::Benchmark* benchmark) {
  benchmark->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

// A stream of counter changes, and as many bytes without the library

constexpr std::size_t bytesPerChange = 32;
constexpr std::size_t changesPerWrite = 2048;
constexpr std::size_t writes = 2048;
// 2048 times 2048, or 4,194,304.
constexpr std::size_t changes = writes * changesPerWrite;

Reading sendChanges(int socket) {
  auto const status = statusFactory("relay");
  SocketConnection connection(socket, Side::connecting);
  connection.publish(status);
  // The first sync goes out before the clock is read, so that the time covers the changes.
  flush(connection);

  Reading const reading{.time = Clock::now()};
  for (std::size_t i = 0; i < writes; ++i) {
    // Nothing is sent until the flush, so increments of this one counter can collapse into fewer
    // records.
    for (std::size_t j = 0; j < changesPerWrite; ++j) status->totalRequestsReceivedInc(1);
    flush(connection);
  }
  // Keeps the connection alive until the receiver has finished and closed its end.
  awaitClose(connection);
  return reading;
}

// Each record that is applied is one change of the replica, however many it stands for.
Reading applyChanges(int socket) {
  Follower<Status> follower(socket);
  Status const& status = *follower.replica;
  // Waits for the final total, since the number of records that lead to it is not known
  // beforehand.
  driveUntil(follower.connection, [&] { return status.totalRequestsReceived() == changes; });
  return {.time = Clock::now(), .changes = status.changeCount() - follower.changesWhenCaughtUp};
}

void mirror(benchmark::State& state) {
  for (auto _ : state) {
    Exchange const exchange = runEnds(sendChanges, applyChanges);
    // The time is divided by the records applied, not by the increments. If half of them
    // collapsed, the figure would be twice the time per increment.
    reportTime(state, exchange, exchange.receiver.changes);
    state.counters["collapsed"] = static_cast<double>(changes - exchange.receiver.changes);
  }
}
BENCHMARK(mirror)->Apply(runOnce);

Reading sendBytes(int socket) {
  std::vector<char> const buffer(changesPerWrite * bytesPerChange);
  Reading const reading{.time = Clock::now()};
  for (std::size_t i = 0; i < writes; ++i) {
    // A partial write counts as a failure too, so the receiver can rely on the exact total.
    require(write(socket, buffer.data(), buffer.size()) == std::ssize(buffer), "a write failed");
  }
  return reading;
}

Reading receiveBytes(int socket) {
  std::vector<char> buffer(changesPerWrite * bytesPerChange);
  // A read may return any part of a write, so bytes are counted and not messages.
  for (std::size_t left = changes * bytesPerChange; left > 0;) {
    ssize_t const count = read(socket, buffer.data(), buffer.size());
    // Rules out the end of the stream and an error before the count is made unsigned.
    require(count > 0, "bytes are missing");
    left -= static_cast<std::size_t>(count);
  }
  return {.time = Clock::now()};
}

void bareSocket(benchmark::State& state) {
  for (auto _ : state) reportTime(state, runEnds(sendBytes, receiveBytes), changes);
}
BENCHMARK(bareSocket)->Apply(runOnce);

// A first sync, and what each side holds once it is over

// A new process pays for each page of heap and of code that it first touches. That is no work of
// the library, and it would pad the time of a small sync enough to hide how a large one compares.
void warmUp(std::uint32_t clients) {
  // For 10,000 clients this is 6,400,000 bytes and 4 MiB on top.
  touchHeap(std::size_t{clients} * 640 + (4 << 20));
  auto const sockets = socketPair();
  SocketConnection source(sockets[0], Side::connecting);
  source.publish(contextOf(10));
  // Both ends run in this one thread, so the source must get everything into the socket before the
  // follower starts to read. Ten clients keep that small.
  flush(source);
  Follower<ClientContext> const follower(sockets[1]);
}

Reading sendBindings(int socket, std::uint32_t clients) {
  warmUp(clients);
  // Taken after the warm-up, whose objects are gone by now, and before the context, which is part
  // of what the source holds.
  std::size_t const before = heapBytes();
  auto const context = contextOf(clients);
  SocketConnection connection(socket, Side::connecting);
  char ready = 0;
  // Waits for the receiver's warm-up to end, which would otherwise count as sync time. The byte
  // must be taken off the socket before the connection processes any input.
  require(read(socket, &ready, 1) == 1, "the receiver has gone");

  Clock::time_point const start = Clock::now();
  connection.publish(context);
  flush(connection);
  // Measured while the context and the connection are both still alive.
  Reading const reading{.time = start, .heapGrowth = heapBytes() - before};
  awaitClose(connection);
  return reading;
}

Reading receiveBindings(int socket, std::uint32_t clients) {
  warmUp(clients);
  // The one byte sent is the zero that ends the empty string.
  require(write(socket, "", 1) == 1, "the sender has gone");
  std::size_t const before = heapBytes();
  Follower<ClientContext> const follower(socket);
  // The initialisers run in order, so the clock stops before the heap is examined. The check below
  // is not timed either.
  Reading const reading{.time = Clock::now(), .heapGrowth = heapBytes() - before};
  requireComplete(*follower.replica, clients);
  return reading;
}

void firstSync(benchmark::State& state) {
  auto const clients = static_cast<std::uint32_t>(state.range(0));
  for (auto _ : state) {
    Exchange const exchange = runEnds([=](int socket) { return sendBindings(socket, clients); },
                                      [=](int socket) { return receiveBindings(socket, clients); });
    reportTime(state, exchange, clients);
    state.counters["source_bytes"] = bytesPerBinding(exchange.sender.heapGrowth, clients);
    state.counters["replica_bytes"] = bytesPerBinding(exchange.receiver.heapGrowth, clients);
  }
}
// printRows looks the results up by these arguments, so a change here needs one there.
BENCHMARK(firstSync)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Apply(runOnce);

}  // namespace
}  // namespace Bench
