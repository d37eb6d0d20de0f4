#pragma once
// Small helpers for runs of the real binary: temporary directories, files that appear
// once a run got so far, and the CPU time a process uses.
#include <chrono>
#include <string>
#include <vector>

namespace frontend_test {

std::string temporaryDirectory();
// Waits (up to 10 s) until the file exists.
bool waitForFile(const std::string& path);
// The CPU time (user + system) the process used over the next `span`.
double cpuSecondsOver(int pid, std::chrono::seconds span);

// Under the sanitizers, Mesa's GL driver and libdbus keep allocations to the end that
// the leak checker would blame on farbcode: environment settings ("NAME=value") that
// keep them out (the software renderer, no session bus). Empty in other builds.
std::vector<std::string> quietLibraries();

// farbcode started with arguments, extra environment ("NAME=value", or "NAME=" to
// remove one), standard input from /dev/null and its output into files.
class FarbcodeProcess {
 public:
  FarbcodeProcess(const std::vector<std::string>& arguments,
                  const std::vector<std::string>& environment);
  ~FarbcodeProcess();  // kills it if it still runs
  FarbcodeProcess(const FarbcodeProcess&) = delete;
  FarbcodeProcess& operator=(const FarbcodeProcess&) = delete;

  int pid() const { return pid_; }
  // The exit status (128 + n for signal n) once it ended, -1 if not within 10 s.
  int waitForExit();
  std::string errors() const;

 private:
  int pid_ = -1;
  int status_ = -1;
  std::string dir_;
};

}  // namespace frontend_test
