#include "command.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace install_test {
namespace {

// In the child: own process group, stdin from /dev/null, output into the files.
[[noreturn]] void execChild(std::vector<char*>& argv, const std::vector<std::string>& environment,
                            const std::string& outPath, const std::string& errPath) {
  setpgid(0, 0);
  const int in = open("/dev/null", O_RDONLY);
  const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (in < 0 || out < 0 || err < 0) _exit(127);
  dup2(in, 0);
  dup2(out, 1);
  dup2(err, 2);
  for (const std::string& setting : environment) {
    const std::size_t eq = setting.find('=');
    setenv(setting.substr(0, eq).c_str(), setting.substr(eq + 1).c_str(), 1);
  }
  execvp(argv[0], argv.data());
  _exit(127);
}

// The exit status once the child ended, or -1 when the deadline passed first.
int waitWithDeadline(pid_t pid, int timeoutSeconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  int wstatus = 0;
  while (waitpid(pid, &wstatus, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(-pid, SIGKILL);
      waitpid(pid, &wstatus, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
}

}  // namespace

CommandResult runCommand(const std::vector<std::string>& argv,
                         const std::vector<std::string>& environment, int timeoutSeconds) {
  const std::string dir = makeScratch();
  const std::string outPath = dir + "/out", errPath = dir + "/err";
  std::vector<std::string> args = argv;
  std::vector<char*> cargv;
  for (std::string& a : args) cargv.push_back(a.data());
  cargv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) execChild(cargv, environment, outPath, errPath);
  setpgid(pid, pid);  // also here, so that a kill right away reaches the group
  CommandResult result;
  result.status = waitWithDeadline(pid, timeoutSeconds);
  result.out = readFile(outPath);
  result.err = readFile(errPath);
  removeScratch(dir);
  return result;
}

std::string makeScratch() {
  char pattern[] = "/tmp/farbcode-install-XXXXXX";
  const char* dir = mkdtemp(pattern);
  if (dir == nullptr) throw std::runtime_error("mkdtemp failed");
  return dir;
}

void removeScratch(const std::string& dir) {
  if (dir.rfind("/tmp/farbcode-install-", 0) == 0) std::filesystem::remove_all(dir);
}

std::vector<std::string> filesBelow(const std::string& root) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_directory()) {
      files.push_back(std::filesystem::relative(entry.path(), root).string());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace install_test
