#pragma once
// One connection of the display probe: connecting, sending and receiving each wait at
// most until one deadline for the whole conversation, so a display that answers part
// of it and then falls silent holds the probe no longer than one that never answers.
#include <sys/socket.h>

#include <chrono>
#include <cstddef>

#include "frontend/common/descriptor.h"
#include "frontend/sdl/display_probe.h"

namespace frontend::sdl {

class ProbeSocket {
 public:
  using Clock = std::chrono::steady_clock;
  enum class Step {
    done,      // connected, sent, or received all that was asked
    absent,    // nothing there to connect to
    closed,    // the other side closed or reset the connection
    timedOut,  // the deadline passed first
  };

  ProbeSocket(int family, Clock::time_point deadline);

  Step connect(const sockaddr* address, socklen_t length);
  Step send(const void* data, std::size_t size);
  // Exactly `size` bytes.
  Step receive(void* data, std::size_t size);

 private:
  // False when the deadline passed first.
  bool waitFor(short events);

  Descriptor socket_;
  Clock::time_point deadline_;
};

// What a conversation that ended early says: a client fails at once where the
// display closed the connection, and would wait forever where it fell silent.
DisplayAnswer answerAfter(ProbeSocket::Step step);

}  // namespace frontend::sdl
