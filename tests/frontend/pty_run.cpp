#include "pty_run.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace frontend_test {
namespace {

// How long the program stays silent before its output counts as complete; the
// sanitizers slow it down several times.
#ifdef FARBCODE_SANITIZED
constexpr int kQuietMilliseconds = 1500;
#else
constexpr int kQuietMilliseconds = 300;
#endif

}  // namespace

PtyRun::PtyRun(const std::string& binary, const std::string& term, const PtyOptions& options) {
  winsize size{};
  size.ws_row = 30;
  size.ws_col = 80;
  size.ws_xpixel = static_cast<unsigned short>(options.pixelWidth);
  size.ws_ypixel = static_cast<unsigned short>(options.pixelHeight);
  std::vector<std::string> arguments = {binary, "--frontend", "terminal"};
  arguments.insert(arguments.end(), options.arguments.begin(), options.arguments.end());
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  if (options.kittyGraphics) answer_ = "\x1b_Gi=31;OK\x1b\\";
  answer_ += options.deviceAttributes;
  pid_ = forkpty(&master_, nullptr, nullptr, &size);
  if (pid_ == 0) {
    setenv("TERM", term.c_str(), 1);
    unsetenv("ESCDELAY");
    execv(binary.c_str(), argv.data());
    _exit(127);
  }
}

PtyRun::~PtyRun() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    // Reading on lets a program in the middle of a picture write it out and end.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    char buffer[65536];
    while (waitpid(pid_, nullptr, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        break;
      }
      pollfd output{master_, POLLIN, 0};
      if (poll(&output, 1, 50) > 0 && read(master_, buffer, sizeof buffer) <= 0) {
        waitpid(pid_, nullptr, 0);  // the terminal side is closed: it has ended
        break;
      }
    }
  }
  if (master_ >= 0) close(master_);
}

long PtyRun::bytesUntilQuiet() {
  return static_cast<long>(outputUntilQuiet().size());
}

std::string PtyRun::outputUntilQuiet() {
  std::string bytes;
  char buffer[65536];
  pollfd output{master_, POLLIN, 0};
  while (poll(&output, 1, kQuietMilliseconds) > 0) {
    const ssize_t n = read(master_, buffer, sizeof buffer);
    if (n <= 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
    answerQuery(bytes);
  }
  return bytes;
}

void PtyRun::answerQuery(const std::string& output) {
  if (answer_.empty() || output.find("\x1b[c") == std::string::npos) return;
  if (write(master_, answer_.data(), answer_.size()) < 0) return;
  answer_.clear();
}

std::string PtyRun::outputAfterTyping(const std::string& keys, const std::string& shown) {
  if (write(master_, keys.data(), keys.size()) < 0) return {};
  std::string output = outputUntilQuiet();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (output.find(shown) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
    output += outputUntilQuiet();
  }
  return output;
}

long PtyRun::bytesAfterTyping(const std::string& keys) {
  if (write(master_, keys.data(), keys.size()) < 0) return -1;
  return bytesUntilQuiet();
}

long PtyRun::bytesAfterTypingApart(const std::vector<std::string>& pieces,
                                   std::chrono::milliseconds pause) {
  for (const std::string& piece : pieces) {
    if (write(master_, piece.data(), piece.size()) < 0) return -1;
    std::this_thread::sleep_for(pause);
  }
  return bytesUntilQuiet();
}

void PtyRun::resize(int columns, int rows, int pixelWidth, int pixelHeight) {
  winsize size{};
  size.ws_col = static_cast<unsigned short>(columns);
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_xpixel = static_cast<unsigned short>(pixelWidth);
  size.ws_ypixel = static_cast<unsigned short>(pixelHeight);
  ioctl(master_, TIOCSWINSZ, &size);
}

bool PtyRun::running() {
  if (pid_ <= 0) return false;
  if (waitpid(pid_, nullptr, WNOHANG) == 0) return true;
  pid_ = -1;  // reaped
  return false;
}

}  // namespace frontend_test
