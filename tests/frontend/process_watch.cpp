#include "process_watch.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "support/scratch_directory.h"

namespace frontend_test {
namespace {

// The whole of a small file; empty when it cannot be read, as /proc/PID/stat of a
// process that has just ended (a stream would throw from its iterator there).
std::string smallFile(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  close(fd);
  return text;
}

// The fields of /proc/PID/stat after the name, from field 3 (the state) on.
std::vector<std::string> statFields(int pid) {
  const std::string stat = smallFile("/proc/" + std::to_string(pid) + "/stat");
  const std::size_t afterName = stat.rfind(')');
  std::vector<std::string> fields;
  if (afterName == std::string::npos) return fields;
  std::istringstream words(stat.substr(afterName + 2));
  for (std::string word; words >> word;) fields.push_back(word);
  return fields;
}

// utime + stime (fields 14 and 15), in seconds.
double cpuSeconds(int pid) {
  const std::vector<std::string> fields = statFields(pid);
  if (fields.size() < 13) return -1;
  const long long ticks = std::stoll(fields[11]) + std::stoll(fields[12]);
  return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace

std::string temporaryDirectory() {
  return test_support::newScratchDirectory("frontend");
}

bool waitForFile(const std::string& path) {
  return test_support::waitUntil([&] { return access(path.c_str(), F_OK) == 0; });
}

char processState(int pid) {
  const std::vector<std::string> fields = statFields(pid);
  return fields.empty() || fields[0].empty() ? '?' : fields[0][0];
}

bool anyThreadBusy(int pid) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  std::error_code error;
  for (std::filesystem::directory_iterator entry(tasks, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string stat = smallFile(entry->path().string() + "/stat");
    const std::size_t afterName = stat.rfind(')');
    if (afterName == std::string::npos || afterName + 2 >= stat.size()) continue;
    const char state = stat[afterName + 2];
    if (state == 'R' || state == 'D') return true;
  }
  return false;
}

int sessionOf(int pid) {
  const std::vector<std::string> fields = statFields(pid);  // state, ppid, pgrp, session
  return fields.size() < 4 ? -1 : std::stoi(fields[3]);
}

double cpuSecondsOver(int pid, std::chrono::seconds span) {
  const double before = cpuSeconds(pid);
  std::this_thread::sleep_for(span);
  return cpuSeconds(pid) - before;
}

std::vector<std::string> quietLibraries() {
#ifdef FARBCODE_SANITIZED
  return {"SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0",
          "DBUS_SESSION_BUS_ADDRESS=disabled:"};
#else
  return {};
#endif
}

FarbcodeProcess::FarbcodeProcess(const std::vector<std::string>& arguments,
                                 const std::vector<std::string>& environment)
    : dir_(temporaryDirectory()) {
  std::vector<std::string> argv{FARBCODE_BINARY};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  const std::string out = dir_ + "/stdout", err = dir_ + "/stderr";
  const int in = open("/dev/null", O_RDONLY | O_CLOEXEC);
  const int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  const int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (in >= 0 && outFd >= 0 && errFd >= 0) {
    process_.emplace(test_support::ChildSetup{argv, environment, in, outFd, errFd});
  }
  for (const int fd : {in, outFd, errFd}) {
    if (fd >= 0) close(fd);
  }
  if (!process_) throw std::runtime_error("cannot start farbcode");
}

int FarbcodeProcess::pid() const {
  return process_->pid();
}

int FarbcodeProcess::waitForExit() {
  return process_->waitForExit(test_support::kPatience).value_or(-1);
}

std::string FarbcodeProcess::errors() const {
  std::ifstream in(dir_ + "/stderr");
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace frontend_test
