// A message that repeats what came from outside (an argument, an environment variable)
// shows it short, with control bytes as visible escapes: nothing reaches the user's
// terminal as a control sequence.
#include <gtest/gtest.h>

#include "e2e/run_farbcode.h"
#include "host_fixture.h"

namespace {

using e2e::runOnATerminal;
using e2e::TerminalRun;

struct Echo {
  std::vector<std::string> args;
  std::string shown;  // how the message shows the outside text
};

void PrintTo(const Echo& c, std::ostream* os) {
  *os << c.shown;
}

void expectEscapedAndShort(const e2e::RunResult& r, const std::string& shown) {
  EXPECT_EQ(r.status, 2) << r.err;
  EXPECT_NE(r.err.find(shown), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find_first_of("\x1b\x07\x9b"), std::string::npos) << r.err;
  EXPECT_LT(r.err.size(), 600u) << r.err.substr(0, 600);
}

class EchoedInput : public testing::TestWithParam<Echo> {};

TEST_P(EchoedInput, IsEscapedAndCutShort) {
  expectEscapedAndShort(e2e::runFarbcode(GetParam().args), GetParam().shown);
}

const std::string kHuge(100000, 'a');

INSTANTIATE_TEST_SUITE_P(
    Arguments, EchoedInput,
    testing::Values(Echo{{"--frontend", "headless", "--adapter", "\x1b[2J"}, "'\\x1b[2J'"},
                    Echo{{"--frontend", "headless", "--adapter", kHuge}, "aaaa…'"},
                    Echo{{"--frontend", "headless", "--modes", "1,\x1b]0;x\a"}, "'\\x1b]0;x\\x07'"},
                    Echo{{"--frontend", "headless", "--modes", "1," + kHuge}, "aaaa…'"},
                    Echo{{"--frontend", "headless", "--keys-file", "/nonexistent/\x1b[2J"},
                         "'/nonexistent/\\x1b[2J'"},
                    Echo{{"--frontend", "headless", "--keys",
                          "Up \xc2\x9b"
                          "2J"},
                         "\\u009b2J"},
                    // The command line parser's own messages repeat what they refuse.
                    Echo{{"\x1b]0;x\a"}, "\\x1b]0;x\\x07"},
                    Echo{{"--frontend", "\x1b[2J"}, "\\x1b[2J"}, Echo{{kHuge}, "aaaa…"}));

// The terminal frontend names the TERM it does not know.
TEST(EchoedInput, AnUnknownTerminalTypeIsEscaped) {
  const TerminalRun run = runOnATerminal({"env", "TERM=\x1b]0;x\a"}, {"--frontend", "terminal"});
  expectEscapedAndShort(run.result, "'\\x1b]0;x\\x07'");
}

// The file dialog's host path goes to a terminal whole, but with its control
// characters as escapes (into a pipe it goes unchanged).
TEST(EchoedInput, AHostPathOnATerminalIsEscaped) {
  host_testing::HostFixture host;
  const std::string drive =
      "drive\x1b]0;x\a\xc2\x9b"
      "2J";
  host.file(drive + "/UTIL/a.txt").file(drive + "/UTIL/b.bat").directory(drive + "/UTIL/SUB");
  const TerminalRun run = runOnATerminal(
      {}, {"--frontend", "headless", "--dialog", "files", "--drive-c",
           (host.root() / drive).string(), "--keys", "Enter Down Down Enter", "--host-path"});
  EXPECT_EQ(run.result.status, 0) << run.result.err;
  EXPECT_NE(run.out.find("drive\\x1b]0;x\\x07\\u009b2J/UTIL/a.txt"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find_first_of("\x1b\x07\x9b"), std::string::npos) << run.out;
}

}  // namespace
