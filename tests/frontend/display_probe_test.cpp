// The display probe reads DISPLAY as X clients do and tells a display that answers from
// one that keeps silent and from none at all: only a server that answers the whole
// connection setup and a first request counts as answering.
#include "frontend/sdl/display_probe.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "fake_x_server.h"
#include "support/scratch_directory.h"

namespace {

using frontend::sdl::DisplayAnswer;
using frontend::sdl::probeWayland;
using frontend::sdl::probeX;
using frontend_test::FakeXServer;
using frontend_test::xAuthorityEntry;
using frontend_test::XServerScript;
using frontend_test::xSetupAccepted;
using frontend_test::xSetupAcceptedHeader;
using frontend_test::xSetupFailed;
using namespace std::chrono_literals;

// A listener on X display `number`, over TCP on the loopback and on the abstract local
// socket, that never accepts (silent) or accepts one client and answers it.
class XListener {
 public:
  XListener() {
    for (int attempt = 0; attempt < 50 && !bound(); ++attempt) {
      number_ = 5000 + (getpid() * 11 + attempt * 29) % 3000;
      listen(tcp_, AF_INET);
      listen(local_, AF_UNIX);
    }
  }
  ~XListener() {
    for (const int fd : {tcp_, local_}) {
      if (fd >= 0) close(fd);
    }
  }
  bool bound() const { return tcp_ >= 0 && local_ >= 0; }
  int number() const { return number_; }

  // Probes `display` while a thread answers the first client on either socket.
  DisplayAnswer probeAnswered(const std::string& display) {
    std::thread server([this] {
      pollfd both[2] = {{tcp_, POLLIN, 0}, {local_, POLLIN, 0}};
      if (poll(both, 2, 10000) <= 0) return;
      const int client = accept(both[0].revents != 0 ? tcp_ : local_, nullptr, nullptr);
      if (client < 0) return;
      const char failed = 0;  // a refusal is an answer too
      if (write(client, &failed, 1) != 1) ADD_FAILURE() << "no answer written";
      close(client);
    });
    const DisplayAnswer answer = probeX(display, 10s);
    server.join();
    return answer;
  }

 private:
  void listen(int& fd, int family) {
    if (fd >= 0) close(fd);
    fd = socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_storage storage{};
    socklen_t length = 0;
    if (family == AF_INET) {
      auto& address = reinterpret_cast<sockaddr_in&>(storage);
      address.sin_family = AF_INET;
      address.sin_port = htons(static_cast<std::uint16_t>(6000 + number_));
      address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      length = sizeof address;
    } else {
      auto& address = reinterpret_cast<sockaddr_un&>(storage);
      address.sun_family = AF_UNIX;
      const std::string path = "/tmp/.X11-unix/X" + std::to_string(number_);
      std::memcpy(address.sun_path + 1, path.data(), path.size());  // abstract
      length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + path.size());
    }
    if (bind(fd, reinterpret_cast<sockaddr*>(&storage), length) != 0 || ::listen(fd, 4) != 0) {
      close(fd);
      fd = -1;
    }
  }

  int number_ = 0;
  int tcp_ = -1;
  int local_ = -1;
};

TEST(DisplayProbe, EveryFormOfDisplayReachesTheServer) {
  XListener server;
  ASSERT_TRUE(server.bound());
  const std::string n = std::to_string(server.number());
  for (const std::string& display :
       {":" + n, ":" + n + ".0", "unix:" + n, "unix/:" + n, "127.0.0.1:" + n,
        "127.0.0.1:" + n + ".1", "tcp/127.0.0.1:" + n, "localhost:" + n}) {
    EXPECT_EQ(server.probeAnswered(display), DisplayAnswer::answers) << display;
  }
}

TEST(DisplayProbe, ASilentServerIsToldFromNoServer) {
  XListener server;
  ASSERT_TRUE(server.bound());
  const std::string n = std::to_string(server.number());
  EXPECT_EQ(probeX(":" + n, 200ms), DisplayAnswer::silent);
  EXPECT_EQ(probeX("127.0.0.1:" + n, 200ms), DisplayAnswer::silent);
  EXPECT_EQ(probeX("127.0.0.1:" + std::to_string(server.number() + 1), 200ms),
            DisplayAnswer::unreachable);
}

TEST(DisplayProbe, WhatIsNoDisplayAddressIsLeftToSdl) {
  for (const char* display : {"host::0", "nocolon", ":", ":x", ":123456", "-:1a"}) {
    EXPECT_EQ(probeX(display, 200ms), DisplayAnswer::unknown) << display;
  }
}

struct ServerCase {
  const char* name;
  XServerScript script;
  DisplayAnswer expected;
};

TEST(DisplayProbe, ASilenceAnywhereBeforeTheFirstReplyIsSilence) {
  const std::string expose = std::string(1, 12) + std::string(31, '\0');
  const ServerCase cases[] = {
      {"only the first 8 bytes of its setup reply",
       {.setupReply = xSetupAcceptedHeader(200)},
       DisplayAnswer::silent},
      {"the whole setup, then no reply to a request",
       {.setupReply = xSetupAccepted()},
       DisplayAnswer::silent},
      {"the setup and a reply",
       {.setupReply = xSetupAccepted(), .answersRequests = true},
       DisplayAnswer::answers},
      {"an event before the reply",
       {.setupReply = xSetupAccepted(), .answersRequests = true, .beforeEachReply = expose},
       DisplayAnswer::answers},
      {"a refusal: a client gives up at once",
       {.setupReply = xSetupFailed("No protocol specified\n")},
       DisplayAnswer::answers},
      {"a refusal without its reason",
       {.setupReply = xSetupFailed("No protocol specified\n").substr(0, 8)},
       DisplayAnswer::silent},
  };
  for (const ServerCase& c : cases) {
    FakeXServer server(c.script);
    // A silence takes the whole limit, an answer none of it.
    const auto limit = c.expected == DisplayAnswer::silent ? 300ms : 30s;
    EXPECT_EQ(probeX(server.display(), limit), c.expected) << c.name;
  }
}

std::string hostName() {
  char name[256] = {};
  gethostname(name, sizeof name - 1);
  return name;
}

// XAUTHORITY set for the life of the object, as it was afterwards.
class AuthorityFile {
 public:
  explicit AuthorityFile(const std::string& contents)
      : directory_(test_support::newScratchDirectory("probe")), path_(directory_ + "/Xauthority") {
    if (const char* old = std::getenv("XAUTHORITY")) old_ = old;
    std::ofstream(path_, std::ios::binary) << contents;
    setenv("XAUTHORITY", path_.c_str(), 1);
  }
  ~AuthorityFile() {
    if (old_) {
      setenv("XAUTHORITY", old_->c_str(), 1);
    } else {
      unsetenv("XAUTHORITY");
    }
    std::remove(path_.c_str());
    rmdir(directory_.c_str());
  }

 private:
  std::string directory_, path_;
  std::optional<std::string> old_;
};

TEST(DisplayProbe, IntroducesItselfWithTheCookieOfItsDisplay) {
  FakeXServer server({.setupReply = xSetupAccepted(), .answersRequests = true});
  const std::string number = server.display().substr(1);
  constexpr std::uint16_t local = 256;
  const AuthorityFile file(
      xAuthorityEntry(local, hostName(), "0", "MIT-MAGIC-COOKIE-1", "other") +
      xAuthorityEntry(local, hostName(), number, "XDM-AUTHORIZATION-1", "xdm") +
      xAuthorityEntry(local, hostName(), number, "MIT-MAGIC-COOKIE-1", "ours"));
  EXPECT_EQ(probeX(server.display(), 30s), DisplayAnswer::answers);
  const auto shown = server.authorisations();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].name, "MIT-MAGIC-COOKIE-1");
  EXPECT_EQ(shown[0].data, "ours");
}

// A compositor on a socket file that takes one client, reads its sync request and sends
// `reply` (words in the machine's byte order), then keeps the connection open.
DisplayAnswer probeWaylandAnswering(const std::vector<std::uint32_t>& reply,
                                    std::chrono::milliseconds limit) {
  const std::string directory = test_support::newScratchDirectory("wayland");
  const std::string path = directory + "/wayland-0";
  const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(listener, 4) != 0) {
    ADD_FAILURE() << "no socket at " << path;
    close(listener);
    return DisplayAnswer::unknown;
  }
  int client = -1;
  std::thread compositor([&] {
    pollfd incoming{listener, POLLIN, 0};
    if (poll(&incoming, 1, 10000) <= 0) return;
    client = accept(listener, nullptr, nullptr);
    std::uint32_t sync[3];
    if (client < 0 || read(client, sync, sizeof sync) != sizeof sync) return;
    const auto size = static_cast<ssize_t>(reply.size() * sizeof reply[0]);
    if (write(client, reply.data(), reply.size() * sizeof reply[0]) != size) {
      ADD_FAILURE() << "no reply written";
    }
  });
  const DisplayAnswer answer = probeWayland(path, limit);
  compositor.join();
  if (client >= 0) close(client);
  close(listener);
  unlink(path.c_str());
  rmdir(directory.c_str());
  return answer;
}

TEST(DisplayProbe, AWaylandCompositorAnswersWithTheCallbacksDoneEvent) {
  constexpr std::uint32_t done = 12u << 16, deleteId = 12u << 16 | 1, error = 16u << 16;
  const struct {
    const char* name;
    std::vector<std::uint32_t> reply;
    DisplayAnswer expected;
  } cases[] = {
      {"the done event", {2, done, 7}, DisplayAnswer::answers},
      {"an error", {1, error, 1, 0}, DisplayAnswer::answers},
      {"part of the done event", {2}, DisplayAnswer::silent},
      {"another object's event, then nothing", {1, deleteId, 5}, DisplayAnswer::silent},
  };
  for (const auto& c : cases) {
    const auto limit = c.expected == DisplayAnswer::silent ? 300ms : 30s;
    EXPECT_EQ(probeWaylandAnswering(c.reply, limit), c.expected) << c.name;
  }
}

}  // namespace
