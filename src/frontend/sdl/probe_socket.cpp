#include "frontend/sdl/probe_socket.h"

#include <poll.h>

#include <cerrno>

namespace frontend::sdl {
namespace {

int millisecondsLeft(ProbeSocket::Clock::time_point deadline) {
  const auto left =
      std::chrono::ceil<std::chrono::milliseconds>(deadline - ProbeSocket::Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

}  // namespace

ProbeSocket::ProbeSocket(int family, Clock::time_point deadline)
    : socket_(::socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)),
      deadline_(deadline) {}

bool ProbeSocket::waitFor(short events) {
  pollfd watched{socket_.get(), events, 0};
  for (;;) {
    const int ready = poll(&watched, 1, millisecondsLeft(deadline_));
    if (ready > 0) return true;
    if (ready == 0 || errno != EINTR) return false;
  }
}

ProbeSocket::Step ProbeSocket::connect(const sockaddr* address, socklen_t length) {
  if (socket_.get() < 0) return Step::absent;
  if (::connect(socket_.get(), address, length) == 0) return Step::done;
  // A local listener whose queue is full takes nobody: a client would wait there too.
  if (errno == EAGAIN) return Step::timedOut;
  if (errno != EINPROGRESS) return Step::absent;
  if (!waitFor(POLLOUT)) return Step::timedOut;
  int error = 0;
  socklen_t errorSize = sizeof error;
  getsockopt(socket_.get(), SOL_SOCKET, SO_ERROR, &error, &errorSize);
  return error == 0 ? Step::done : Step::absent;
}

ProbeSocket::Step ProbeSocket::send(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t sent = ::send(socket_.get(), bytes, size, MSG_NOSIGNAL);
    if (sent > 0) {
      bytes += sent;
      size -= static_cast<std::size_t>(sent);
    } else if (errno == EAGAIN || errno == EINTR) {
      if (!waitFor(POLLOUT)) return Step::timedOut;
    } else {
      return Step::closed;
    }
  }
  return Step::done;
}

ProbeSocket::Step ProbeSocket::receive(void* data, std::size_t size) {
  auto* bytes = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t got = ::recv(socket_.get(), bytes, size, 0);
    if (got > 0) {
      bytes += got;
      size -= static_cast<std::size_t>(got);
    } else if (got < 0 && (errno == EAGAIN || errno == EINTR)) {
      if (!waitFor(POLLIN)) return Step::timedOut;
    } else {
      return Step::closed;
    }
  }
  return Step::done;
}

DisplayAnswer answerAfter(ProbeSocket::Step step) {
  using Step = ProbeSocket::Step;
  switch (step) {
    case Step::absent:
      return DisplayAnswer::unreachable;
    case Step::timedOut:
      return DisplayAnswer::silent;
    case Step::done:
    case Step::closed:
      break;
  }
  return DisplayAnswer::answers;
}

}  // namespace frontend::sdl
