#include "e2e/run_farbcode.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace e2e {
namespace {

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

std::string RunResult::row(int r) const {
  std::istringstream lines(out);
  std::string line;
  for (int i = 1; std::getline(lines, line); ++i) {
    if (i == r) return line;
  }
  return {};
}

std::string temporaryDirectory() {
  char pattern[] = "/tmp/farbcode-e2e-XXXXXX";
  const char* dir = mkdtemp(pattern);
  if (dir == nullptr) throw std::runtime_error("mkdtemp failed");
  return dir;
}

RunResult runFarbcode(const std::vector<std::string>& args, const std::string& stdinText) {
  return runFarbcodeThrough({}, args, stdinText);
}

RunResult runFarbcodeThrough(const std::vector<std::string>& wrapper,
                             const std::vector<std::string>& args, const std::string& stdinText) {
  const std::string dir = temporaryDirectory();
  const std::string inPath = dir + "/stdin", outPath = dir + "/stdout", errPath = dir + "/stderr";
  std::ofstream(inPath, std::ios::binary) << stdinText;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  std::vector<std::string> argv = wrapper;
  argv.push_back(FARBCODE_BINARY);
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> cargv;
  for (std::string& a : argv) cargv.push_back(a.data());
  cargv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, cargv[0], &actions, nullptr, cargv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("cannot start " + argv[0]);
  int wstatus = 0;
  waitpid(pid, &wstatus, 0);
  RunResult result;
  result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
  result.out = slurp(outPath);
  result.err = slurp(errPath);
  std::remove(inPath.c_str());
  std::remove(outPath.c_str());
  std::remove(errPath.c_str());
  rmdir(dir.c_str());
  return result;
}

}  // namespace e2e
