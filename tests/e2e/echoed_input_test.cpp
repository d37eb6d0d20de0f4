// A message that repeats what came from outside (an argument, an environment variable)
// shows it short, with control bytes as visible escapes: nothing reaches the user's
// terminal as a control sequence.
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include "e2e/run_farbcode.h"

namespace {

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

// The terminal frontend names the TERM it does not know; standard output is a
// terminal (a pty), as the terminal frontend requires.
TEST(EchoedInput, AnUnknownTerminalTypeIsEscaped) {
  int master = -1;
  int slave = -1;
  ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  const std::string tty = ttyname(slave);
  const auto r =
      e2e::runFarbcodeThrough({"env", "TERM=\x1b]0;x\a", "sh", "-c", "exec \"$0\" \"$@\" >" + tty},
                              {"--frontend", "terminal"});
  close(slave);
  close(master);
  expectEscapedAndShort(r, "'\\x1b]0;x\\x07'");
}

}  // namespace
