/*
 * Makes Unix stream sockets for both sides, bound in a fresh temporary folder or connected to a
 * path, and turns failed system calls into exceptions.
 */
#include "UnixSocket.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

/// A new socket, after `bind` or `connect`.
int socketAt(std::string const& path, int (*attach)(int, sockaddr const*, socklen_t)) {
  sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
  // One byte must stay zero to end the path: with the 108 bytes of Linux, 107 characters fit.
  if (path.size() >= sizeof address.sun_path) throw std::length_error(path + " is too long");
  path.copy(address.sun_path, path.size());

  int const result = checked(socket(AF_UNIX, SOCK_STREAM, 0), "socket");
  if (attach(result, reinterpret_cast<sockaddr const*>(&address), sizeof address) < 0) {
    // Saved first, because `close` may overwrite it.
    int const error = errno;
    close(result);
    throw std::system_error(error, std::generic_category(), path);
  }
  return result;
}

std::string newPrivateFolder() {
  std::string folder = std::filesystem::temp_directory_path() / "relay-XXXXXX";
  // `mkdtemp` replaces the six X's in place, so `folder` then holds the real name.
  checked(mkdtemp(folder.data()) ? 0 : -1, "mkdtemp");
  return folder;
}

}  // namespace

// `path()` reads `folder_`, which must therefore stay declared before `socket_`.
Listener::Listener() : folder_(newPrivateFolder()), socket_(socketAt(path(), bind)) {
  checked(listen(socket_, 1), "listen");
}

Listener::~Listener() {
  close(socket_);
  // The socket file goes first, since `rmdir` removes only an empty folder.
  unlink(path().c_str());
  rmdir(folder_.c_str());
}

int Listener::accept() const { return checked(::accept(socket_, nullptr, nullptr), "accept"); }

int connectTo(std::string const& path) { return socketAt(path, connect); }

int checked(int result, char const* call) {
  if (result < 0) throw std::system_error(errno, std::generic_category(), call);
  return result;
}
