#include "e2e/run_farbcode.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/child_process.h"
#include "support/scratch_directory.h"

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
  return test_support::newScratchDirectory("e2e");
}

RunResult runFarbcode(const std::vector<std::string>& args, const std::string& stdinText) {
  return runFarbcodeThrough({}, args, stdinText);
}

RunResult runFarbcodeThrough(const std::vector<std::string>& wrapper,
                             const std::vector<std::string>& args, const std::string& stdinText) {
  const std::string dir = temporaryDirectory();
  const std::string inPath = dir + "/stdin", outPath = dir + "/stdout", errPath = dir + "/stderr";
  std::ofstream(inPath, std::ios::binary) << stdinText;
  std::vector<std::string> argv = wrapper;
  argv.push_back(FARBCODE_BINARY);
  argv.insert(argv.end(), args.begin(), args.end());
  const int in = open(inPath.c_str(), O_RDONLY | O_CLOEXEC);
  const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  std::optional<int> status;
  if (in >= 0 && out >= 0 && err >= 0) {
    test_support::ChildProcess farbcode({argv, {}, in, out, err});
    status = farbcode.waitForExit(kRunLimit);
  }
  for (const int fd : {in, out, err}) {
    if (fd >= 0) close(fd);
  }
  RunResult result;
  result.status = status.value_or(-1);
  result.out = slurp(outPath);
  result.err = slurp(errPath);
  std::remove(inPath.c_str());
  std::remove(outPath.c_str());
  std::remove(errPath.c_str());
  rmdir(dir.c_str());
  return result;
}

}  // namespace e2e
