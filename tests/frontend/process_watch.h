#pragma once
// Small helpers for runs of the real binary: temporary directories, files that appear
// once a run got so far, and the CPU time a process uses.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "support/child_process.h"

namespace frontend_test {

std::string temporaryDirectory();
// Waits (up to a minute) until the file exists.
bool waitForFile(const std::string& path);
// The process's state letter from /proc (R running or ready, S sleeping, ...), '?' if
// it is gone.
char processState(int pid);
// Whether any thread of the process is running, ready to run, or waiting for the disk
// (a picture may be drawn by worker threads while the main one waits for them; on a
// busy disk, loading the program's pages takes a while).
bool anyThreadBusy(int pid);
// The session the process belongs to, -1 if it is gone.
int sessionOf(int pid);
// The CPU time (user + system) the process used over the next `span`.
double cpuSecondsOver(int pid, std::chrono::seconds span);

// Under the sanitizers, Mesa's GL driver and libdbus keep allocations to the end that
// the leak checker would blame on farbcode: environment settings ("NAME=value") that
// keep them out (the software renderer, no session bus). Empty in other builds.
std::vector<std::string> quietLibraries();

// farbcode started with arguments, extra environment ("NAME=value", or "NAME=" to
// remove one), standard input from /dev/null and its output into files; it dies with
// the test.
class FarbcodeProcess {
 public:
  FarbcodeProcess(const std::vector<std::string>& arguments,
                  const std::vector<std::string>& environment);

  int pid() const;
  // The exit status (128 + n for signal n) once it ended, -1 if not within a minute.
  int waitForExit();
  std::string errors() const;

 private:
  std::string dir_;
  std::optional<test_support::ChildProcess> process_;
};

}  // namespace frontend_test
