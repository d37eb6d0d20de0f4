#pragma once
// farbcode in the terminal frontend on a pseudo-terminal of 80x30 cells, with every
// byte it writes to the terminal counted.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "support/child_process.h"

namespace frontend_test {

class PtyRun {
 public:
  // Starts the binary at `binary` with TERM set to `term` and no ESCDELAY.
  PtyRun(const std::string& binary, const std::string& term);
  ~PtyRun();  // ends it with SIGTERM (and SIGKILL if that does not end it)
  PtyRun(const PtyRun&) = delete;
  PtyRun& operator=(const PtyRun&) = delete;

  // The bytes written until nothing more comes for 300 ms while it sleeps.
  long bytesUntilQuiet();
  // Types `keys` (as the terminal sends them), then counts as bytesUntilQuiet.
  long bytesAfterTyping(const std::string& keys);
  // Types the pieces with a pause after each, as a slow link delivers them, then
  // counts as bytesUntilQuiet. `longestGap` is the longest time that really passed
  // between two pieces: on a busy machine a pause may last longer than asked.
  long bytesAfterTypingApart(const std::vector<std::string>& pieces,
                             std::chrono::milliseconds pause,
                             std::chrono::milliseconds& longestGap);
  // Whether the program has not ended yet.
  bool running();

 private:
  int master_ = -1;
  std::optional<test_support::ChildProcess> process_;
};

}  // namespace frontend_test
