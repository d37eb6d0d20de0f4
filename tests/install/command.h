#pragma once
// Runs a command of the system (cmake, cpack, dpkg-deb, lintian, validators) for the
// install and package tests, in a scratch directory of their own.
#include <string>
#include <vector>

namespace install_test {

struct CommandResult {
  int status = -1;  // exit status, 128 + signal number, or -1 when it ran out of time
  std::string out;
  std::string err;
};

// Runs `argv` (looked up in PATH) with environment changes ("NAME=value", or "NAME="
// to remove one) and standard input from /dev/null. It dies with the test, and a run
// longer than `timeoutSeconds` is killed with its whole process group.
CommandResult runCommand(const std::vector<std::string>& argv,
                         const std::vector<std::string>& environment = {},
                         int timeoutSeconds = 120);

// A fresh directory under /tmp, removed again by removeScratch.
std::string makeScratch();
void removeScratch(const std::string& dir);

// Every regular file below `root`, as a sorted list of paths relative to it.
std::vector<std::string> filesBelow(const std::string& root);

std::string readFile(const std::string& path);

// The man page as man-db renders it for a terminal of 80 columns.
CommandResult renderedManPage(const std::string& file);
// The text from a heading of the rendered page to the next heading.
std::string manSection(const std::string& page, const std::string& heading);

}  // namespace install_test
