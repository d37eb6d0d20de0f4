#include "silent_display.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "process_watch.h"

namespace frontend_test {
namespace {

// Listens without ever accepting: the kernel completes the connections in the backlog,
// so a client connects and then waits for an answer that never comes.
bool listenOn(int fd, const sockaddr* address, socklen_t length) {
  return bind(fd, address, length) == 0 && listen(fd, 16) == 0;
}

bool listenOnPath(int fd, const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return listenOn(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
}

// Display numbers above those the tests' Xvfb servers use, different per test process.
int displayNumber(int attempt) {
  return 1000 + (getpid() * 7 + attempt * 31) % 4000;
}

}  // namespace

const char* nameOf(SilentKind kind) {
  switch (kind) {
    case SilentKind::xUnixSocket:
      return "XOnAUnixSocket";
    case SilentKind::xTcp:
      return "XOverTcp";
    case SilentKind::wayland:
      return "Wayland";
    case SilentKind::xAfterTheFirstBytes:
      return "XAfterTheFirstBytes";
    case SilentKind::xAfterTheSetup:
      return "XAfterTheSetup";
  }
  return "Unknown";
}

SilentDisplay::SilentDisplay(SilentKind kind) {
  switch (kind) {
    case SilentKind::xUnixSocket:
      listenOnX11Socket();
      break;
    case SilentKind::xTcp:
      listenOnTcp();
      break;
    case SilentKind::wayland:
      listenForWayland();
      break;
    case SilentKind::xAfterTheFirstBytes:
      serveX({.setupReply = xSetupAcceptedHeader(200)});
      break;
    case SilentKind::xAfterTheSetup:
      serveX({.setupReply = xSetupAccepted()});
      break;
  }
  if (listener_ < 0 && !server_) throw std::runtime_error("no silent display");
}

SilentDisplay::~SilentDisplay() {
  if (listener_ >= 0) close(listener_);
  if (!socketPath_.empty()) unlink(socketPath_.c_str());
  if (!directory_.empty()) rmdir(directory_.c_str());
}

void SilentDisplay::listenOnX11Socket() {
  mkdir("/tmp/.X11-unix", 01777);  // where X servers keep their sockets; left in place
  for (int attempt = 0; attempt < 50 && listener_ < 0; ++attempt) {
    const int number = displayNumber(attempt);
    const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenOnPath(fd, path)) {
      listener_ = fd;
      socketPath_ = path;
      environment_ = {"DISPLAY=:" + std::to_string(number), "WAYLAND_DISPLAY="};
    } else if (fd >= 0) {
      close(fd);
    }
  }
}

void SilentDisplay::listenOnTcp() {
  for (int attempt = 0; attempt < 50 && listener_ < 0; ++attempt) {
    const int number = displayNumber(attempt);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(6000 + number));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenOn(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address)) {
      listener_ = fd;
      environment_ = {"DISPLAY=127.0.0.1:" + std::to_string(number), "WAYLAND_DISPLAY="};
    } else if (fd >= 0) {
      close(fd);
    }
  }
}

void SilentDisplay::serveX(const XServerScript& script) {
  server_.emplace(script);
  environment_ = {"DISPLAY=" + server_->display(), "WAYLAND_DISPLAY="};
}

void SilentDisplay::listenForWayland() {
  directory_ = temporaryDirectory();
  const std::string path = directory_ + "/wayland-silent";
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listenOnPath(fd, path)) {
    listener_ = fd;
    socketPath_ = path;
    environment_ = {"DISPLAY=", "XDG_RUNTIME_DIR=" + directory_, "WAYLAND_DISPLAY=wayland-silent"};
  } else if (fd >= 0) {
    close(fd);
  }
}

}  // namespace frontend_test
