// Plain socket code. The library takes a connected socket, and leaves making one to the program.
#pragma once

#include <string>

/// Listens in a new folder that only this user can enter: a connection trusts whoever gets in.
class Listener {
 public:
  Listener();
  Listener(Listener const&) = delete;
  Listener& operator=(Listener const&) = delete;
  ~Listener();

  std::string path() const { return folder_ + "/socket"; }
  /// Waits for a peer. The caller owns the socket.
  int accept() const;

 private:
  std::string folder_;
  int socket_;
};

/// The caller owns the socket.
int connectTo(std::string const& path);

/// Passes on the result of a system call, or throws if it has failed.
int checked(int result, char const* call);
