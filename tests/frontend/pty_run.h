#pragma once
// farbcode in the terminal frontend on a pseudo-terminal of 80x30 cells, with every
// byte it writes to the terminal counted.
#include <optional>
#include <string>

#include "support/child_process.h"

namespace frontend_test {

class PtyRun {
 public:
  // Starts the binary at `binary` with TERM set to `term`.
  PtyRun(const std::string& binary, const std::string& term);
  ~PtyRun();  // ends it with SIGTERM (and SIGKILL if that does not end it)
  PtyRun(const PtyRun&) = delete;
  PtyRun& operator=(const PtyRun&) = delete;

  // The bytes written until nothing more comes for 300 ms while it sleeps.
  long bytesUntilQuiet();
  // Types `keys` (as the terminal sends them), then counts as bytesUntilQuiet.
  long bytesAfterTyping(const std::string& keys);

 private:
  int master_ = -1;
  std::optional<test_support::ChildProcess> process_;
};

}  // namespace frontend_test
