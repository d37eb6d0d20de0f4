// The terminal frontend: how many bytes farbcode writes to the terminal for a full
// redraw (title screen, menu, resistor screen) and for one ring change, running the
// real binary on a pseudo-terminal of 80x30 cells.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace {

// farbcode on the slave side of a pseudo-terminal; the master side is read here.
class TerminalRun {
 public:
  explicit TerminalRun(const char* term) {
    winsize size{};
    size.ws_row = 30;
    size.ws_col = 80;
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      setenv("TERM", term, 1);
      execl(FARBCODE_BINARY, FARBCODE_BINARY, "--frontend", "terminal",
            static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~TerminalRun() {
    kill(pid_, SIGTERM);
    drainUntilQuiet();
    waitpid(pid_, nullptr, 0);
    close(master_);
  }

  // Bytes written until nothing more comes for a while.
  long drainUntilQuiet() {
    long bytes = 0;
    char buffer[65536];
    pollfd output{master_, POLLIN, 0};
    while (poll(&output, 1, 300) > 0) {
      const ssize_t n = read(master_, buffer, sizeof buffer);
      if (n <= 0) break;
      bytes += n;
    }
    return bytes;
  }
  long bytesAfterTyping(const std::string& keys) {
    if (write(master_, keys.data(), keys.size()) < 0) return -1;
    return drainUntilQuiet();
  }

 private:
  int master_ = -1;
  pid_t pid_ = -1;
};

void BM_TerminalBytes(benchmark::State& state, const char* term) {
  for (auto _ : state) {
    TerminalRun run(term);
    state.counters["title_full"] = static_cast<double>(run.drainUntilQuiet());
    state.counters["menu_full"] = static_cast<double>(run.bytesAfterTyping(" "));
    state.counters["resistor_full"] = static_cast<double>(run.bytesAfterTyping("\r"));
    state.counters["ring_change"] = static_cast<double>(run.bytesAfterTyping("\x1b[A"));
  }
}

BENCHMARK_CAPTURE(BM_TerminalBytes, colours256, "xterm-256color")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TerminalBytes, directColour, "xterm-direct")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
