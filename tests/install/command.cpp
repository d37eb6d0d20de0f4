#include "command.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/child_process.h"
#include "support/scratch_directory.h"

namespace install_test {

CommandResult runCommand(const std::vector<std::string>& argv,
                         const std::vector<std::string>& environment, int timeoutSeconds) {
  const std::string dir = makeScratch();
  const std::string outPath = dir + "/out", errPath = dir + "/err";
  const int in = open("/dev/null", O_RDONLY | O_CLOEXEC);
  const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  CommandResult result;
  if (in >= 0 && out >= 0 && err >= 0) {
    test_support::ChildProcess command({argv, environment, in, out, err});
    result.status = command.waitForExit(std::chrono::seconds(timeoutSeconds)).value_or(-1);
  }
  for (const int fd : {in, out, err}) {
    if (fd >= 0) close(fd);
  }
  result.out = readFile(outPath);
  result.err = readFile(errPath);
  removeScratch(dir);
  return result;
}

std::string makeScratch() {
  return test_support::newScratchDirectory("install");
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

CommandResult renderedManPage(const std::string& file) {
  return runCommand({"man", "--warnings", "-l", file},
                    {"LC_ALL=C.UTF-8", "MANWIDTH=80", "MANPAGER=cat", "PAGER=cat"});
}

std::string manSection(const std::string& page, const std::string& heading) {
  const std::size_t start = page.find("\n" + heading + "\n");
  if (start == std::string::npos) return {};
  std::size_t end = start + 1 + heading.size();
  while ((end = page.find('\n', end + 1)) != std::string::npos) {
    if (end + 1 < page.size() && page[end + 1] != ' ' && page[end + 1] != '\n') break;
  }
  return page.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

}  // namespace install_test
