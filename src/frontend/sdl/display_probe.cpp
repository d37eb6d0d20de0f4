#include "frontend/sdl/display_probe.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <vector>

#include "frontend/common/descriptor.h"

namespace frontend::sdl {
namespace {

using Clock = std::chrono::steady_clock;

int millisecondsLeft(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Waits for `events` on the socket until the deadline; false when the time is up.
bool waitFor(int fd, short events, Clock::time_point deadline) {
  pollfd watched{fd, events, 0};
  for (;;) {
    const int ready = poll(&watched, 1, millisecondsLeft(deadline));
    if (ready > 0) return true;
    if (ready == 0 || errno != EINTR) return false;
  }
}

// Connects without blocking past the deadline, writes `greeting` and waits for any
// word back (a reply, a refusal, or the connection closed).
DisplayAnswer greet(const sockaddr* address, socklen_t length, const void* greeting,
                    std::size_t size, Clock::time_point deadline) {
  Descriptor socket(::socket(address->sa_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  if (socket.get() < 0) return DisplayAnswer::unreachable;
  if (connect(socket.get(), address, length) != 0) {
    // A local listener whose queue is full takes nobody: SDL would wait there too.
    if (errno == EAGAIN) return DisplayAnswer::silent;
    if (errno != EINPROGRESS) return DisplayAnswer::unreachable;
    if (!waitFor(socket.get(), POLLOUT, deadline)) return DisplayAnswer::silent;
    int error = 0;
    socklen_t errorSize = sizeof error;
    getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &error, &errorSize);
    if (error != 0) return DisplayAnswer::unreachable;
  }
  if (send(socket.get(), greeting, size, MSG_NOSIGNAL) != static_cast<ssize_t>(size)) {
    return DisplayAnswer::answers;  // closed on us: a connection would fail at once
  }
  return waitFor(socket.get(), POLLIN, deadline) ? DisplayAnswer::answers : DisplayAnswer::silent;
}

DisplayAnswer greetLocal(const std::string& path, bool abstract, const void* greeting,
                         std::size_t size, Clock::time_point deadline) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() + 1 >= sizeof address.sun_path) return DisplayAnswer::unreachable;
  // An abstract name is a zero byte and the path; a file's path ends in one.
  std::memcpy(address.sun_path + (abstract ? 1 : 0), path.data(), path.size());
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + 1);
  return greet(reinterpret_cast<const sockaddr*>(&address), length, greeting, size, deadline);
}

// The start of the X connection setup: byte order, protocol 11.0, no authorisation.
// The server replies, whether it lets us in or not.
constexpr std::array<std::uint8_t, 12> kXSetup = {'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};

struct XAddress {
  std::string host;  // empty: this machine's local socket
  int number = 0;
};

// "[protocol/]host:number[.screen]", as X clients read DISPLAY.
std::optional<XAddress> parseDisplay(std::string display) {
  bool local = false;
  for (const char* prefix : {"unix/", "tcp/", "inet/", "inet6/"}) {
    if (display.rfind(prefix, 0) == 0) {
      local = std::strcmp(prefix, "unix/") == 0;
      display.erase(0, std::strlen(prefix));
    }
  }
  const std::size_t colon = display.rfind(':');
  if (colon == std::string::npos || (colon > 0 && display[colon - 1] == ':')) return std::nullopt;
  const std::string number = display.substr(colon + 1, display.find('.', colon) - colon - 1);
  if (number.empty() || number.size() > 5 ||
      number.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  XAddress address{display.substr(0, colon), std::stoi(number)};
  if (address.host == "unix" || local) address.host.clear();
  if (address.host.size() > 2 && address.host.front() == '[' && address.host.back() == ']') {
    address.host = address.host.substr(1, address.host.size() - 2);
  }
  return address;
}

DisplayAnswer greetX(const XAddress& x, Clock::time_point deadline) {
  if (x.host.empty()) {
    // Like X clients on Linux: the abstract socket first, then the file.
    const std::string path = "/tmp/.X11-unix/X" + std::to_string(x.number);
    const DisplayAnswer abstract = greetLocal(path, true, kXSetup.data(), kXSetup.size(), deadline);
    if (abstract != DisplayAnswer::unreachable) return abstract;
    return greetLocal(path, false, kXSetup.data(), kXSetup.size(), deadline);
  }
  if (x.number > 65535 - 6000) return DisplayAnswer::unreachable;
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(x.host.c_str(), std::to_string(6000 + x.number).c_str(), &hints, &found) != 0) {
    return DisplayAnswer::unreachable;
  }
  DisplayAnswer answer = DisplayAnswer::unreachable;
  for (const addrinfo* a = found; a != nullptr && answer == DisplayAnswer::unreachable;
       a = a->ai_next) {
    answer = greet(a->ai_addr, a->ai_addrlen, kXSetup.data(), kXSetup.size(), deadline);
  }
  freeaddrinfo(found);
  return answer;
}

// wl_display (object 1) sync (request 0) with a new callback object 2: 12 bytes, in
// the machine's own byte order; the compositor answers with the callback's done event.
std::array<std::uint32_t, 3> waylandSync() {
  return {1, 12u << 16, 2};
}

std::string envOrEmpty(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// Where a Wayland client connects: WAYLAND_DISPLAY (default wayland-0), relative to
// XDG_RUNTIME_DIR unless it is a path. Empty when there is nowhere to connect.
std::string waylandSocketPath() {
  const char* name = std::getenv("WAYLAND_DISPLAY");
  const std::string display = name != nullptr ? name : "wayland-0";
  if (!display.empty() && display.front() == '/') return display;
  const std::string runtime = envOrEmpty("XDG_RUNTIME_DIR");
  return runtime.empty() ? "" : runtime + "/" + display;
}

DisplayAnswer probeDriver(const std::string& driver, std::chrono::milliseconds limit) {
  if (driver == "x11") {
    const std::string display = envOrEmpty("DISPLAY");
    return display.empty() ? DisplayAnswer::unreachable : probeX(display, limit);
  }
  if (driver == "wayland") {
    // A socket handed over by the compositor that started us is its own answer.
    if (!envOrEmpty("WAYLAND_SOCKET").empty()) return DisplayAnswer::answers;
    const std::string path = waylandSocketPath();
    return path.empty() ? DisplayAnswer::unreachable : probeWayland(path, limit);
  }
  return DisplayAnswer::unknown;
}

// SDL_VIDEODRIVER's comma-separated names, or SDL's own order of the desktop drivers.
std::vector<std::string> candidateDrivers() {
  const std::string asked = envOrEmpty("SDL_VIDEODRIVER");
  if (asked.empty()) return {"x11", "wayland"};
  std::vector<std::string> drivers;
  for (std::size_t start = 0; start <= asked.size();) {
    const std::size_t comma = std::min(asked.find(',', start), asked.size());
    drivers.push_back(asked.substr(start, comma - start));
    start = comma + 1;
  }
  return drivers;
}

}  // namespace

DisplayAnswer probeX(const std::string& display, std::chrono::milliseconds limit) {
  const std::optional<XAddress> address = parseDisplay(display);
  return address ? greetX(*address, Clock::now() + limit) : DisplayAnswer::unknown;
}

DisplayAnswer probeWayland(const std::string& socketPath, std::chrono::milliseconds limit) {
  const std::array<std::uint32_t, 3> sync = waylandSync();
  return greetLocal(socketPath, false, sync.data(), sizeof sync, Clock::now() + limit);
}

std::string answeringVideoDriver(std::chrono::milliseconds limit) {
  std::string silent;
  for (const std::string& driver : candidateDrivers()) {
    const DisplayAnswer answer = probeDriver(driver, limit);
    if (answer == DisplayAnswer::answers || answer == DisplayAnswer::unknown) return driver;
    if (answer == DisplayAnswer::silent && silent.empty()) silent = driver;
  }
  if (silent.empty()) return "";
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(limit).count();
  throw std::runtime_error(std::string("der Bildschirm in ") +
                           (silent == "x11" ? "DISPLAY" : "WAYLAND_DISPLAY") +
                           " antwortet nicht (" + std::to_string(seconds) + " s gewartet)");
}

}  // namespace frontend::sdl
