// farbcode in a terminal, as a user meets it: run in tmux, driven with keys, read
// back as text and colours; on every way out the terminal is as it was before.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>

#include "process_watch.h"
#include "program_keys.h"
#include "pty_run.h"
#include "support/file_text.h"
#include "tmux_session.h"

namespace {

using namespace frontend_test;

std::vector<std::string> tmuxNames(const Keys& keys) {
  std::vector<std::string> names;
  for (const Key& key : keys) names.emplace_back(key.tmux);
  return names;
}

// farbcode started by a shell that notes the terminal's modes before and after it,
// its process id and its exit status, then stays so that the pane can be inspected.
class TerminalRun {
 public:
  // `environment`: shell assignments for the run, the terminal type first.
  explicit TerminalRun(const std::string& arguments,
                       const std::string& environment = "TERM=tmux-256color")
      : dir_(temporaryDirectory()), session_(writeScripts(arguments, environment), 80, 30) {}

  TmuxSession& session() { return session_; }
  int pid() {
    waitForFile(dir_ + "/pid");
    return std::stoi(test_support::fileText(dir_ + "/pid"));
  }
  // The exit status, once farbcode has ended.
  int status() {
    if (!waitForFile(dir_ + "/status")) return -1;
    return std::stoi(test_support::fileText(dir_ + "/status"));
  }
  std::string modesBefore() const { return test_support::fileText(dir_ + "/before"); }
  std::string modesAfter() const { return test_support::fileText(dir_ + "/after"); }
  std::string errors() const { return test_support::fileText(dir_ + "/stderr"); }

 private:
  // The command for the pane: a script around one that becomes farbcode.
  std::string writeScripts(const std::string& arguments, const std::string& environment) const {
    std::ofstream(dir_ + "/farbcode.sh")
        << "echo $$ > " << dir_ << "/pid\n"
        << "exec " FARBCODE_BINARY " " << arguments << " 2> " << dir_ << "/stderr\n";
    std::ofstream(dir_ + "/run.sh") << "export " << environment << "\n"
                                    << "ulimit -c 0\n"  // crashes leave no core files
                                    << "stty -g > " << dir_ << "/before\n"
                                    << "sh " << dir_ << "/farbcode.sh\n"
                                    << "echo $? > " << dir_ << "/status.tmp\n"
                                    << "stty -g > " << dir_ << "/after\n"
                                    << "mv " << dir_ << "/status.tmp " << dir_ << "/status\n"
                                    << "exec sleep 600\n";
    return "sh " + dir_ + "/run.sh";
  }

  std::string dir_;
  TmuxSession session_;
};

void expectTerminalRestored(TerminalRun& run, const char* how) {
  EXPECT_EQ(run.modesAfter(), run.modesBefore()) << how << ": terminal modes";
  EXPECT_EQ(run.session().paneFormat("#{alternate_on}"), "0") << how << ": alternate screen left";
  EXPECT_EQ(run.session().paneFormat("#{cursor_flag}"), "1") << how << ": cursor visible";
}

// Without --frontend, and with a display that does not answer, farbcode takes the terminal.
TEST(Terminal, ShowsTheScreensTheKeysLeadTo) {
  std::string environment = "TERM=tmux-256color DISPLAY=:31999 WAYLAND_DISPLAY=";
  for (const std::string& setting : quietLibraries()) environment += " " + setting;
  TerminalRun run("", environment);
  ASSERT_TRUE(run.session().waitForText(kTitleScreenText)) << run.session().screen();
  EXPECT_EQ(run.session().paneFormat("#{alternate_on}"), "1");
  run.session().sendKeys(tmuxNames(kToStandardResistorScreen + kYellowVioletRed));
  ASSERT_TRUE(run.session().waitForText(kYellowVioletRedText)) << run.session().screen();
  const std::string screen = run.session().screen();
  EXPECT_NE(screen.find(kResistorScreenText), std::string::npos) << screen;
  EXPECT_NE(screen.find("Ring B : Farbe = gelb"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Ring D : Farbe = rot"), std::string::npos) << screen;
  EXPECT_NE(screen.find("kOhm"), std::string::npos) << screen;
  run.session().sendKeys({"Escape"});
  EXPECT_EQ(run.status(), 0);
}

// With direct colour the terminal gets the palette's colours exactly: the yellow ring,
// "gelb" of the resistor palette, 6-bit levels (59, 52, 0), is 8-bit (239, 210, 0).
// A terminal that says so in COLORTERM gets the direct-colour form of its description.
TEST(Terminal, DirectColourIsExact) {
  TerminalRun run("--frontend terminal", "TERM=xterm-256color COLORTERM=truecolor");
  ASSERT_TRUE(run.session().waitForText(kTitleScreenText)) << run.session().screen();
  run.session().sendKeys(tmuxNames(kToStandardResistorScreen + Keys{kUp, kUp, kUp, kUp}));
  ASSERT_TRUE(run.session().waitForText("gelb")) << run.session().screen();
  const std::string colours = run.session().screenWithColours();
  std::istringstream rows(colours);
  std::string row;
  for (int r = 0; r < 8 && std::getline(rows, row);) ++r;  // the ring's middle, row 8
  EXPECT_NE(row.find(";2;239;210;0m"), std::string::npos) << "yellow ring: " << row;
  run.session().sendKeys({"Escape"});
  EXPECT_EQ(run.status(), 0);
}

TEST(Terminal, EveryWayOutRestoresTheTerminal) {
  const std::pair<const char*, Keys> ways[] = {
      {"Quit", kToQuit},
      {"Esc on a ring", kToStandardResistorScreen + Keys{kEsc}},
  };
  for (const auto& [name, keys] : ways) {
    TerminalRun run("--frontend terminal");
    ASSERT_TRUE(run.session().waitForText(kTitleScreenText)) << name;
    run.session().sendKeys(tmuxNames(keys));
    EXPECT_EQ(run.status(), 0) << name;
    expectTerminalRestored(run, name);
  }
}

// Every catchable signal whose default action ends a process, as a user, a shell, a
// resource limit or a crash sends it: the terminal is restored, the status 128 + n.
TEST(Terminal, EverySignalThatEndsItRestoresTheTerminal) {
  const int signals[] = {SIGHUP,    SIGINT,   SIGQUIT,      SIGILL,    SIGTRAP, SIGABRT, SIGBUS,
                         SIGFPE,    SIGUSR1,  SIGSEGV,      SIGUSR2,   SIGPIPE, SIGALRM, SIGTERM,
                         SIGSTKFLT, SIGXCPU,  SIGXFSZ,      SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,
                         SIGSYS,    SIGRTMIN, SIGRTMIN + 1, SIGRTMAX};
  for (const int signal : signals) {
    const char* abbreviation = sigabbrev_np(signal);
    const std::string name = abbreviation != nullptr ? abbreviation : std::to_string(signal);
    TerminalRun run("--frontend terminal");
    ASSERT_TRUE(run.session().waitForText(kTitleScreenText)) << name;
    kill(run.pid(), signal);
    EXPECT_EQ(run.status(), 128 + signal) << name;
    expectTerminalRestored(run, name.c_str());
  }
}

TEST(Terminal, ClosedInputEndsWithAMessage) {
  TerminalRun run("--frontend terminal < /dev/null");
  EXPECT_EQ(run.status(), 1);
  EXPECT_NE(run.errors().find("Standardeingabe"), std::string::npos) << run.errors();
  expectTerminalRestored(run, "closed input");
}

TEST(Terminal, ATerminalThatCannotShowTheScreenIsRefused) {
  for (const std::string term : {"dumb", "no-such-terminal"}) {
    TerminalRun run("--frontend terminal", "TERM=" + term);
    EXPECT_EQ(run.status(), 2) << term;
    EXPECT_NE(run.errors().find(term), std::string::npos) << run.errors();
    expectTerminalRestored(run, term.c_str());
  }
}

// Every screen fits 80x24; a smaller terminal shows what it needs until it grows, on
// a graphics screen and in text mode alike.
TEST(Terminal, ATooSmallTerminalShowsANoticeUntilItGrowsAgain) {
  TerminalRun run("--frontend terminal");
  ASSERT_TRUE(run.session().waitForText(kTitleScreenText));
  run.session().resize(20, 5);
  EXPECT_TRUE(run.session().waitForText("80x24")) << run.session().screen();
  run.session().resize(80, 24);
  EXPECT_TRUE(run.session().waitForText(kTitleScreenText)) << run.session().screen();
  run.session().sendKeys({"Space"});
  ASSERT_TRUE(run.session().waitForText(kMenuText)) << run.session().screen();
  run.session().resize(79, 30);
  EXPECT_TRUE(run.session().waitForText("80x24")) << "too narrow";
  run.session().resize(80, 24);
  EXPECT_TRUE(run.session().waitForText(kMenuText)) << run.session().screen();
  run.session().sendKeys(tmuxNames({kRight, kRight, kEnter}));
  EXPECT_EQ(run.status(), 0);
}

TEST(Terminal, TypeAheadAndSnapshots) {
  const std::string dir = temporaryDirectory();
  TerminalRun run("--frontend terminal --keys " +
                  shellQuoted(asScript(kToStandardResistorScreen + kYellowVioletRed) +
                              " snap:" + dir + "/ring.png text:" + dir + "/ring.txt Esc"));
  EXPECT_EQ(run.status(), 0);
  EXPECT_NE(test_support::fileText(dir + "/ring.txt").find(kYellowVioletRedText),
            std::string::npos);
  EXPECT_FALSE(test_support::fileText(dir + "/ring.png").empty());
}

// A scripted wait holds up the script only: an ending signal in the middle of a 30 s
// wait ends the program at once and gives the terminal back. (Ctrl+C is SIGINT from the
// terminal; typed in the pane it would end the shell around the run as well.)
TEST(Terminal, AScriptedWaitLetsSignalsThrough) {
  for (const int signal : {SIGTERM, SIGINT}) {
    const std::string name = strsignal(signal);
    TerminalRun run("--frontend terminal --keys 'x wait:30'");
    ASSERT_TRUE(run.session().waitForText(kMenuText)) << name << ": the menu x leads to";
    kill(run.pid(), signal);
    EXPECT_EQ(run.status(), 128 + signal) << name << " (-1: still waiting after 10 s)";
    expectTerminalRestored(run, name.c_str());
  }
}

// A scripted wait may run out while the screen is still being shown; the script goes
// on all the same, instead of leaving the program waiting for a key nobody types.
TEST(Terminal, ShortScriptedWaitsBetweenKeysPlayOn) {
  const std::string dir = temporaryDirectory();
  std::string script;
  for (const Key& key : kToStandardResistorScreen + kYellowVioletRed) {
    script += std::string(key.script) + " wait:0.001 ";
  }
  TerminalRun run("--frontend terminal --keys " +
                  shellQuoted(script + "text:" + dir + "/ring.txt Esc"));
  EXPECT_EQ(run.status(), 0) << "-1: still waiting after a minute";
  EXPECT_NE(test_support::fileText(dir + "/ring.txt").find(kYellowVioletRedText),
            std::string::npos);
}

// Only what changed goes to the terminal: a ring step rewrites a few cells, a key the
// screen ignores writes nothing.
TEST(Terminal, WritesOnlyWhatChanged) {
  PtyRun run(FARBCODE_BINARY, "xterm-256color");
  ASSERT_GT(run.bytesUntilQuiet(), 0) << "the title screen";
  run.bytesAfterTyping(" ");  // the menu
  const long wholeScreen = run.bytesAfterTyping("\r");
  const long ringStep = run.bytesAfterTyping("\x1b[A");
  EXPECT_GT(wholeScreen, 2000) << "the resistor screen drawn whole";
  EXPECT_GT(ringStep, 0);
  // The ring and its two borders in quadrant symbols, the colour name and the value.
  EXPECT_LT(ringStep * 5, wholeScreen) << "a ring step is a small change";
  EXPECT_EQ(run.bytesAfterTyping("x"), 0) << "the ring loop ignores x";
}

// Over a slow link the bytes of a key may come apart: Up whose "[A" comes 40 ms after
// its Esc is still Up, so on a ring screen it steps the colour instead of ending the
// program as Esc would.
// The parted key counts only where the gap really stayed well below the escape delay
// (100 ms); a machine too busy for that gets a few more tries.
TEST(Terminal, AKeyWhoseBytesComeApartIsOneKey) {
  constexpr std::chrono::milliseconds kGap{40}, kLongestFairGap{80};
  for (int attempt = 1; attempt <= 5; ++attempt) {
    PtyRun run(FARBCODE_BINARY, "xterm-256color");
    ASSERT_GT(run.bytesUntilQuiet(), 0) << "the title screen";
    run.bytesAfterTyping(" ");   // the menu
    run.bytesAfterTyping("\r");  // a ring screen
    std::chrono::milliseconds gap{};
    const long ringStep = run.bytesAfterTypingApart({"\x1b", "[A"}, kGap, gap);
    if (gap > kLongestFairGap) continue;
    EXPECT_TRUE(run.running()) << "the Up parted by " << gap.count() << " ms was read as Esc";
    EXPECT_GT(ringStep, 0) << "the ring stepped";
    return;
  }
  GTEST_SKIP() << "the machine never kept the gap below " << kLongestFairGap.count() << " ms";
}

TEST(Terminal, WaitingForAKeyUsesNoCpu) {
  TerminalRun run("--frontend terminal");
  ASSERT_TRUE(run.session().waitForText(kTitleScreenText));
  const double used = cpuSecondsOver(run.pid(), std::chrono::seconds(3));
  EXPECT_LT(used, 0.1);
}

// Polls `condition` until it holds, as long as a busy machine may need.
template <typename Condition>
bool eventually(Condition condition) {
  return test_support::waitUntil(condition, test_support::kPatience, std::chrono::milliseconds(50));
}

constexpr const char* kPrompt = "farbcode-test$";

// An interactive shell with job control, at its prompt.
class InteractiveShell {
 public:
  InteractiveShell()
      : session_("env -u ESCDELAY TERM=tmux-256color HISTFILE= PS1='" + std::string(kPrompt) +
                     " ' bash --norc --noprofile -i",
                 80, 30) {}
  TmuxSession& session() { return session_; }
  // The shell shows its prompt on the normal screen: a job it ran has ended or stopped.
  bool atPrompt() const {
    if (session_.paneFormat("#{alternate_on}") != "0") return false;
    std::string screen = session_.screen();
    while (!screen.empty() && (screen.back() == '\n' || screen.back() == ' ')) screen.pop_back();
    return screen.ends_with(kPrompt);
  }

 private:
  TmuxSession session_;
};

// However farbcode was started, Ctrl+Z gives the shell its terminal and `fg` brings the
// screen back with the keys working. A wrapper (make, a shell running a command list)
// shares farbcode's process group; the shell's job is that wrapper, not farbcode.
class Suspend : public ::testing::TestWithParam<const char*> {};

std::string startCommand(const std::string& way) {
  const std::string farbcode = shellQuoted(FARBCODE_BINARY) + " --frontend terminal";
  if (way == "directly") return farbcode;
  // A command after farbcode keeps the shell as its parent instead of exec'ing it.
  if (way == "bash -c") return "bash -c " + shellQuoted(farbcode + "; echo farbcode ended");
  if (way == "sh -c") return "sh -c " + shellQuoted(farbcode + "; echo farbcode ended");
  const std::string makefile = temporaryDirectory() + "/Makefile";
  std::ofstream(makefile) << "run:\n\t" << farbcode << "\n";
  return "make -s -f " + makefile;
}

TEST_P(Suspend, CtrlZAndFgWork) {
  InteractiveShell shell;
  ASSERT_TRUE(eventually([&] { return shell.atPrompt(); })) << shell.session().screen();
  shell.session().sendKeys({startCommand(GetParam()), "Enter"});
  ASSERT_TRUE(shell.session().waitForText(kTitleScreenText)) << shell.session().screen();
  shell.session().sendKeys(tmuxNames(kToStandardResistorScreen));
  ASSERT_TRUE(shell.session().waitForText("Ring B : Farbe = schwarz")) << shell.session().screen();
  // Each try: suspended, continued, one step of ring B, whose colour shows that it was read.
  for (const char* colour : {"braun", "rot", "orange", "gelb", "grün"}) {
    shell.session().sendKeys({"C-z"});
    ASSERT_TRUE(eventually([&] { return shell.atPrompt(); }))
        << "not suspended before " << colour << ":\n"
        << shell.session().screen();
    shell.session().sendKeys({"fg", "Enter"});
    ASSERT_TRUE(shell.session().waitForText(kResistorScreenText))
        << "not back before " << colour << ":\n"
        << shell.session().screen();
    shell.session().sendKeys(tmuxNames({kUp}));
    ASSERT_TRUE(shell.session().waitForText(std::string("Ring B : Farbe = ") + colour))
        << "the key was not read:\n"
        << shell.session().screen();
  }
  shell.session().sendKeys(tmuxNames({kEsc}));
  EXPECT_TRUE(eventually([&] { return shell.atPrompt(); })) << shell.session().screen();
}

INSTANTIATE_TEST_SUITE_P(Terminal, Suspend,
                         ::testing::Values("directly", "bash -c", "sh -c", "make"),
                         [](const auto& info) {
                           std::string name = info.param;
                           std::erase_if(name, [](char c) { return c == ' ' || c == '-'; });
                           return name;
                         });

}  // namespace
