#pragma once
// Small helpers for runs of the real binary: temporary directories, files that appear
// once a run got so far, and the CPU time a process uses.
#include <chrono>
#include <string>

namespace frontend_test {

std::string temporaryDirectory();
// Waits (up to 10 s) until the file exists.
bool waitForFile(const std::string& path);
// The CPU time (user + system) the process used over the next `span`.
double cpuSecondsOver(int pid, std::chrono::seconds span);

}  // namespace frontend_test
