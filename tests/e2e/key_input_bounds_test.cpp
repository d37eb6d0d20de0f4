// Key input from outside has bounds: a keys file is a file of limited size, a script
// asks for a limited number of steps, a long session costs no more memory than a short
// one, and a message about bad input repeats it short and without control bytes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "e2e/run_farbcode.h"
#include "support/child_process.h"

namespace {

using e2e::runFarbcode;

// Files for the runs, in a directory of their own that goes with the test.
class KeyInput : public testing::Test {
 protected:
  ~KeyInput() override { std::filesystem::remove_all(dir_); }
  std::string writeFile(const std::string& name, const std::string& text) const {
    const std::string path = dir_ + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  const std::string& dir() const { return dir_; }

 private:
  std::string dir_ = e2e::temporaryDirectory();
};

struct Refusal {
  std::string name;
  std::vector<std::string> args;
  const char* mentions;
};

TEST_F(KeyInput, WhatCannotBeAScriptIsRefusedWithStatusTwo) {
  const std::string sparse = writeFile("sparse.txt", "");
  std::filesystem::resize_file(sparse, 65 * 1024 * 1024);
  const std::string thousandAs = "\"" + std::string(1000, 'a') + "\"";
  const Refusal refusals[] = {
      {"a directory", {"--keys-file", dir()}, "Verzeichnis"},
      {"an endless device", {"--keys-file", "/dev/zero"}, "64 MiB"},
      {"a file past the limit", {"--keys-file", sparse}, "64 MiB"},
      {"100 million keys and more", {"--keys", thousandAs + "*100000 x"}, "100000000"},
      {"a repeat past 64 bits", {"--keys", "x*99999999999999999999"}, "Wiederholungen"},
      {"a wait past the longest", {"--keys", "x wait:100000000"}, "längste Wartezeit (1000000 s)"},
  };
  for (const Refusal& r : refusals) {
    std::vector<std::string> args{"--frontend", "headless"};
    args.insert(args.end(), r.args.begin(), r.args.end());
    const auto run = runFarbcode(args);
    EXPECT_EQ(run.status, 2) << r.name << ": " << run.err;
    EXPECT_NE(run.err.find(r.mentions), std::string::npos) << r.name << ": " << run.err;
  }
}

// Escape sequences in a script must not reach the terminal through the message, and
// a text without its closing quote before 10 MiB is not repeated whole.
TEST_F(KeyInput, AMessageRepeatsBadInputShortAndEscaped) {
  const std::string hostile[] = {
      "Up \x1b]0;owned\x07\x1b[2J Down",
      "\"" + std::string(10 * 1024 * 1024, 'x'),
  };
  for (const std::string& script : hostile) {
    const auto run =
        runFarbcode({"--frontend", "headless", "--keys-file", writeFile("hostile.txt", script)});
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_LT(run.err.size(), 300u) << run.err.substr(0, 300);
    EXPECT_EQ(run.err.find_first_of("\x1b\x07"), std::string::npos) << run.err.substr(0, 300);
  }
}

// Under the address sanitizer, freed memory is not held back in quarantine, so that
// the peak of a child whose memory is measured is what farbcode holds.
std::string measuredSanitizerOptions() {
  const char* options = std::getenv("ASAN_OPTIONS");
  const std::string before =
      options != nullptr && *options != '\0' ? std::string(options) + ":" : "";
  return "ASAN_OPTIONS=" + before + "quarantine_size_mb=0";
}

struct ChildRun {
  int status = -1;
  long peakKilobytes = 0;
};

// farbcode with standard input from a pipe that holds `input`, output discarded, and
// the peak of its resident memory.
ChildRun runFromPipe(const std::vector<std::string>& args, const std::string& input) {
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return {};
  // Small enough for the pipe's buffer: written before the child starts.
  const bool written =
      write(pipeEnds[1], input.data(), input.size()) == static_cast<ssize_t>(input.size());
  close(pipeEnds[1]);
  const int discarded = open("/dev/null", O_WRONLY | O_CLOEXEC);
  std::vector<std::string> argv{FARBCODE_BINARY};
  argv.insert(argv.end(), args.begin(), args.end());
  std::optional<test_support::ChildProcess> farbcode;
  if (written && discarded >= 0) {
    farbcode.emplace(test_support::ChildSetup{
        argv, {measuredSanitizerOptions()}, pipeEnds[0], discarded, discarded});
  }
  close(pipeEnds[0]);
  if (discarded >= 0) close(discarded);
  if (!farbcode) return {};
  const std::optional<int> status = farbcode->waitForExit(e2e::kRunLimit);
  if (!status) return {};
  return {*status, farbcode->peakKilobytes()};
}

TEST_F(KeyInput, AKeysFileMayBeAPipe) {
  const ChildRun run =
      runFromPipe({"--frontend", "headless", "--keys-file", "/dev/stdin"}, "Space Enter Esc");
  EXPECT_EQ(run.status, 0) << "Esc on a ring ends the program; 3 would mean no keys were read";
}

// The long session: a million ring keys; under the sanitizers, whose ring repaints
// are some forty times slower, a fifth of that, still twenty times the short one.
#ifdef FARBCODE_SANITIZED
constexpr int kLongSessionKeys = 200000;
#else
constexpr int kLongSessionKeys = 1000000;
#endif

// A session of a million ring keys, written out one by one, against one of ten
// thousand: whole runs of the standard screen, every ring stepped through and each
// run repeated with "y". The script is played from its text, so only the text itself
// (4 MB) may add up.
TEST_F(KeyInput, AMillionKeySessionNeedsNoMoreMemoryThanAShortOne) {
  const auto session = [this](int keys) {
    std::string script = "Space Enter";
    const auto add = [&script](const char* key, int times) {
      for (int i = 0; i < times; ++i) script += std::string(" ") + key;
    };
    for (int typed = 0; typed < keys; typed += 31) {
      add("Up", 9), add("Space", 1), add("Up", 9), add("Space", 1), add("Up", 6);
      add("Space", 1), add("Up", 2), add("Space", 1), add("y", 1);
    }
    return writeFile("session" + std::to_string(keys) + ".txt", script);
  };
  const ChildRun shortRun =
      runFromPipe({"--frontend", "headless", "--keys-file", session(10000)}, "");
  const ChildRun longRun =
      runFromPipe({"--frontend", "headless", "--keys-file", session(kLongSessionKeys)}, "");
  ASSERT_EQ(shortRun.status, 3) << "the keys run out on the ring screen";
  ASSERT_EQ(longRun.status, 3);
  EXPECT_LT(longRun.peakKilobytes, shortRun.peakKilobytes + 16 * 1024)
      << "peak memory " << shortRun.peakKilobytes << " KB for 10,000 keys, "
      << longRun.peakKilobytes << " KB for " << kLongSessionKeys;
}

}  // namespace
