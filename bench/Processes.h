// Runs the two ends of a socket, each in a process of its own.
#pragma once

#include <array>
#include <chrono>
#include <functional>

namespace Bench {

/// Its readings can be compared between processes.
using Clock = std::chrono::steady_clock;

/// What one end has measured.
struct Reading {
  Clock::time_point time;  ///< When the sender began, or when the receiver had everything.
  std::size_t changes = 0;
  std::size_t heapGrowth = 0;
};

struct Exchange {
  Reading sender;
  Reading receiver;

  double seconds() const {
    return std::chrono::duration<double>(receiver.time - sender.time).count();
  }
};

/// Two connected Unix stream sockets, for the caller to close.
std::array<int, 2> socketPair();

/// Is given one of such a pair, and need not close it.
using End = std::function<Reading(int socket)>;

/// Waits for both, and fails the run if either raises or dies.
Exchange runEnds(End const& sender, End const& receiver);

}  // namespace Bench
