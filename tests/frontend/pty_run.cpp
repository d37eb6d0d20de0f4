#include "pty_run.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "process_watch.h"

namespace frontend_test {

PtyRun::PtyRun(const std::string& binary, const std::string& term) {
  winsize size{};
  size.ws_row = 30;
  size.ws_col = 80;
  int terminal = -1;
  if (openpty(&master_, &terminal, nullptr, nullptr, &size) != 0) {
    throw std::runtime_error("no pseudo-terminal");
  }
  fcntl(master_, F_SETFD, FD_CLOEXEC);
  fcntl(terminal, F_SETFD, FD_CLOEXEC);
  try {
    process_.emplace(test_support::ChildSetup{{binary, "--frontend", "terminal"},
                                              {"TERM=" + term, "ESCDELAY="},
                                              terminal,
                                              terminal,
                                              terminal,
                                              true});
  } catch (...) {
    close(terminal);
    close(master_);
    throw;
  }
  close(terminal);
}

PtyRun::~PtyRun() {
  kill(process_->pid(), SIGTERM);
  bytesUntilQuiet();
  if (!process_->waitForExit(test_support::kPatience)) ADD_FAILURE() << "SIGTERM did not end it";
  process_.reset();
  close(master_);
}

// Quiet: nothing written for 300 ms while the program sleeps; on a busy machine a
// program that is ready to run may just not have had its turn yet.
long PtyRun::bytesUntilQuiet() {
  long bytes = 0;
  char buffer[65536];
  pollfd output{master_, POLLIN, 0};
  const auto deadline = std::chrono::steady_clock::now() + test_support::kPatience;
  while (std::chrono::steady_clock::now() < deadline) {
    const int ready = poll(&output, 1, 300);
    if (ready == 0 && processState(process_->pid()) != 'R') break;
    if (ready <= 0) continue;
    const ssize_t n = read(master_, buffer, sizeof buffer);
    if (n <= 0) break;
    bytes += n;
  }
  return bytes;
}

long PtyRun::bytesAfterTyping(const std::string& keys) {
  if (write(master_, keys.data(), keys.size()) < 0) return -1;
  return bytesUntilQuiet();
}

long PtyRun::bytesAfterTypingApart(const std::vector<std::string>& pieces,
                                   std::chrono::milliseconds pause,
                                   std::chrono::milliseconds& longestGap) {
  using Clock = std::chrono::steady_clock;
  longestGap = std::chrono::milliseconds(0);
  std::optional<Clock::time_point> lastWritten;
  for (const std::string& piece : pieces) {
    const auto before = Clock::now();
    if (lastWritten) {
      longestGap =
          std::max(longestGap, std::chrono::ceil<std::chrono::milliseconds>(before - *lastWritten));
    }
    if (write(master_, piece.data(), piece.size()) < 0) return -1;
    lastWritten = Clock::now();
    std::this_thread::sleep_for(pause);
  }
  return bytesUntilQuiet();
}

bool PtyRun::running() {
  return !process_->waitForExit(std::chrono::milliseconds(0));
}

}  // namespace frontend_test
