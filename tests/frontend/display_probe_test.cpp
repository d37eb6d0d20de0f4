// The display probe reads DISPLAY as X clients do and tells a display that answers from
// one that keeps silent and from none at all.
#include "frontend/sdl/display_probe.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <thread>

namespace {

using frontend::sdl::DisplayAnswer;
using frontend::sdl::probeX;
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

}  // namespace
