// The terminal frontend's output: a descriptor of its own that never blocks, the
// queue the terminal takes as it reads, and waits for the terminal that an ending
// signal cuts short. On a pseudo-terminal, in this process.
#include "frontend/terminal/terminal_output.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using frontend::terminal::SignalGuard;
using frontend::terminal::TerminalOutput;

// Far more than a pseudo-terminal holds.
const std::string kPicture = [] {
  std::string bytes;
  for (int i = 0; bytes.size() < 1024 * 1024; ++i) bytes += std::to_string(i) + ";";
  return bytes;
}();

// SIGUSR1 takes its default course, whatever this process inherited: the guard then
// takes it as an ending signal.
struct EndingSignal {
  EndingSignal() { std::signal(SIGUSR1, SIG_DFL); }
};

class TerminalOutputTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(openpty(&master_, &terminal_, nullptr, nullptr, nullptr), 0); }
  void TearDown() override {
    if (master_ >= 0) close(master_);
    close(terminal_);
  }

  // Reads the master until `count` bytes came or nothing comes for a while.
  std::string read(std::size_t count) {
    std::string bytes;
    char buffer[65536];
    pollfd output{master_, POLLIN, 0};
    while (bytes.size() < count && poll(&output, 1, 5000) > 0) {
      const ssize_t n = ::read(master_, buffer, sizeof buffer);
      if (n <= 0) break;
      bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
  }

  EndingSignal ending_;
  SignalGuard signals_;
  int master_ = -1, terminal_ = -1;
};

TEST_F(TerminalOutputTest, WritesThroughADescriptorOfItsOwn) {
  const int sharedFlags = fcntl(terminal_, F_GETFL);
  TerminalOutput output(terminal_, signals_);
  EXPECT_EQ(fcntl(terminal_, F_GETFL), sharedFlags) << "the shared descriptor is left as it was";
  EXPECT_NE(fcntl(output.fd(), F_GETFL) & O_NONBLOCK, 0);
  EXPECT_NE(fcntl(output.fd(), F_GETFD) & FD_CLOEXEC, 0);
  struct stat own {
  }, shared{};
  ASSERT_EQ(fstat(output.fd(), &own), 0);
  ASSERT_EQ(fstat(terminal_, &shared), 0);
  EXPECT_EQ(own.st_rdev, shared.st_rdev) << "the same terminal";
  output.send("Farbe");
  EXPECT_TRUE(output.flush());
  EXPECT_EQ(read(5), "Farbe");
}

TEST_F(TerminalOutputTest, RefusesWhatIsNoTerminal) {
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  EXPECT_THROW(TerminalOutput(pipeFds[1], signals_), std::runtime_error);
  close(pipeFds[0]);
  close(pipeFds[1]);
}

// What the terminal cannot take at once waits in the queue and goes out in order.
TEST_F(TerminalOutputTest, TheQueueGoesOutWholeAndInOrder) {
  TerminalOutput output(terminal_, signals_);
  const std::size_t half = kPicture.size() / 2;
  output.send(std::string_view(kPicture).substr(0, half));
  output.send(std::string_view(kPicture).substr(half));
  EXPECT_GT(output.queued(), 0U) << "the terminal took it all without reading";
  std::string received;
  std::thread reader([&] { received = read(kPicture.size()); });
  EXPECT_TRUE(output.flush());
  reader.join();
  EXPECT_EQ(output.queued(), 0U);
  EXPECT_TRUE(received == kPicture) << received.size() << " of " << kPicture.size() << " bytes";
}

// A signal held back until the wait (as the frontend's are) ends it at once; the
// reset then is tried without waiting.
TEST_F(TerminalOutputTest, AnEndingSignalEndsTheWaitForATerminalThatReadsNothing) {
  TerminalOutput output(terminal_, signals_);
  output.send(kPicture);
  ASSERT_GT(output.queued(), 0U);
  raise(SIGUSR1);
  EXPECT_FALSE(output.flush());
  EXPECT_EQ(SignalGuard::takeEndSignal(), SIGUSR1);
  EXPECT_GT(output.queued(), 0U) << "the rest stays queued";
  output.sendOnce("\x1b[?1049l");
  EXPECT_EQ(output.queued(), 0U);
}

// A terminal that hung up takes nothing more: the wait gives up on it, nothing spins.
TEST_F(TerminalOutputTest, AHungUpTerminalDropsWhatIsQueued) {
  TerminalOutput output(terminal_, signals_);
  output.send(kPicture);
  ASSERT_GT(output.queued(), 0U);
  close(master_);
  master_ = -1;
  EXPECT_TRUE(output.flush());
  EXPECT_EQ(output.queued(), 0U);
  output.send("more");
  EXPECT_EQ(output.queued(), 0U);
}

}  // namespace
