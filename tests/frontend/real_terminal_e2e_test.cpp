// farbcode in the picture terminals Debian ships, driven by real key events and read
// back from their windows: every screen as the headless frontend shows it after the
// same keys, the picture cell by cell and each text at its row and column.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <ostream>
#include <string>
#include <tuple>

#include "process_watch.h"
#include "program_keys.h"
#include "real_terminal.h"
#include "screen_match.h"

namespace frontend_test {

void PrintTo(const TerminalSize& size, std::ostream* out) {
  *out << size.columns << "x" << size.rows;
}

}  // namespace frontend_test

namespace {

using namespace frontend_test;
using std::chrono::milliseconds;

constexpr Key kNo{"n", "n", "n"};
constexpr const char* kAnotherRound = "Noch einmal ? [Y/N]";

struct RingScreen {
  const char* name;
  Keys fromMenu;
  const char* title;  // shown once the screen is there
};

const RingScreen kRingScreens[] = {
    {"standard resistors", {kEnter}, "FARBCODE WIDERSTÄNDE"},
    {"precision resistors", {kDown, kEnter}, "FARBCODE PRÄZISIONSWIDERSTÄNDE"},
    {"NTC", {kDown, kDown, kEnter}, "FARBCODE NTC WIDERSTÄNDE"},
    {"capacitors, four rings", {kRight, kEnter}, "VIER FARBRINGE"},
    {"capacitors, five rings", {kRight, kDown, kEnter}, "FÜNF FARBRINGE"},
    {"standard capacitors", {kRight, kDown, kDown, kEnter}, "KONDENSATOREN / FÜNF FARBEN"},
    {"tantalum", {kRight, kDown, kDown, kDown, kEnter}, "TANTALKONDENSATOREN"},
};

// One stop on the way through the program: the keys from the stop before, and the
// text that shows the headless program got where the walk meant to go.
struct Stop {
  std::string name;
  Keys keys;
  std::string text;
  bool check = true;  // the way back to the menu is only passed through
};

// Title, menu, each ring screen and one ring step on it, then on through the rings
// to "Noch einmal" and back to the menu.
std::vector<Stop> walkThroughTheProgram() {
  std::vector<Stop> stops = {{"title screen", {}, kTitleScreenText}, {"menu", {kSpace}, kMenuText}};
  Keys sofar = {kSpace};
  for (const RingScreen& screen : kRingScreens) {
    stops.push_back({screen.name, screen.fromMenu, screen.title});
    stops.push_back({std::string(screen.name) + ", a ring step", {kUp}, screen.title});
    sofar = sofar + screen.fromMenu + Keys{kUp};
    Keys rings;
    for (int ring = 0; ring < 10 && !headlessScreenAfter(sofar + rings).shows(kAnotherRound);
         ++ring) {
      rings.push_back(kSpace);
    }
    stops.push_back(
        {std::string(screen.name) + ", back to the menu", rings + Keys{kNo}, kMenuText, false});
    sofar = sofar + rings + Keys{kNo};
  }
  return stops;
}

// Waits until the terminal shows the screen: two equal screenshots some time apart
// that match it. Gives up after a minute and a half (llvmpipe on a busy machine is
// slow) with what differed in the last steady screenshot.
std::string shownInTime(RealTerminal& terminal, TerminalSize size, const HeadlessScreen& expected,
                        Picture& shot) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
  Picture previous;
  std::string report = "the screen never stood still";
  for (;;) {
    shot = terminal.cells();
    if (!shot.rgb.empty() && shot == previous) {
      report = screenDifferences(expected, {shot, size.columns, size.rows, terminal.cellWidth(),
                                            terminal.cellHeight(), terminal.textInPicture()});
      if (report.empty()) return "";
    }
    if (terminal.ended()) {
      return "the terminal ended (" + terminal.farbcodeMessages() + "): " + report;
    }
    if (std::chrono::steady_clock::now() >= deadline) return report;
    previous = std::move(shot);
    test_support::pause(milliseconds(400));
  }
}

struct TerminalCase {
  TerminalProgram program;
  const char* graphics;  // --terminal-graphics
};

const TerminalCase kTerminals[] = {
    {TerminalProgram::xterm, "sixel"},
    {TerminalProgram::mlterm, "sixel"},
    {TerminalProgram::foot, "sixel"},
    {TerminalProgram::kitty, "kitty"},
};

const TerminalSize kSizes[] = {{80, 24}, {80, 30}, {100, 40}};

constexpr int kMostFailedStops = 3;

// Readable test names in ctest's list, rather than the parameters' bytes.
void PrintTo(const TerminalCase& terminalCase, std::ostream* out) {
  *out << nameOf(terminalCase.program) << " with " << terminalCase.graphics;
}

using TerminalAndSize = std::tuple<TerminalCase, TerminalSize>;

std::string nameOf(const TerminalAndSize& param) {
  const auto& [terminalCase, size] = param;
  return std::string(nameOf(terminalCase.program)) + "_" + std::to_string(size.columns) + "x" +
         std::to_string(size.rows);
}

class RealTerminalScreens : public ::testing::TestWithParam<TerminalAndSize> {
 protected:
  std::string caseName() const { return nameOf(GetParam()); }
};

TEST_P(RealTerminalScreens, EveryScreenAsTheHeadlessOne) {
  const auto& [terminalCase, size] = GetParam();
  RealTerminal terminal(terminalCase.program, size, {"--terminal-graphics", terminalCase.graphics});
  // Screenshots of a failure stay beside the test for a look.
  const std::string dir = "real-terminal-failures";
  mkdir(dir.c_str(), 0755);
  Keys sofar;
  int number = 0;
  for (const Stop& stop : walkThroughTheProgram()) {
    terminal.press(stop.keys);
    sofar = sofar + stop.keys;
    const HeadlessScreen expected = headlessScreenAfter(sofar);
    ASSERT_TRUE(expected.shows(stop.text)) << stop.name << ": the walk lost its way";
    if (!stop.check) continue;
    Picture shot;
    const std::string differences = shownInTime(terminal, size, expected, shot);
    if (!differences.empty()) {
      const std::string base = dir + "/" + caseName() + "-" + std::to_string(++number);
      writePng(shot, base + "-terminal.png");
      writePng(expected.picture, base + "-headless.png");
      ADD_FAILURE() << stop.name << ": " << differences << "\n  (screenshots: " << base
                    << "-terminal.png, " << base << "-headless.png)";
      // Each failure waited out its deadline; a terminal that fails this often is
      // told apart already, the rest of the walk would only take long.
      ASSERT_LT(number, kMostFailedStops) << "the walk stops here";
    }
  }
}

std::string caseName(const ::testing::TestParamInfo<TerminalAndSize>& info) {
  return nameOf(info.param);
}

INSTANTIATE_TEST_SUITE_P(Terminals, RealTerminalScreens,
                         ::testing::Combine(::testing::ValuesIn(kTerminals),
                                            ::testing::ValuesIn(kSizes)),
                         caseName);

}  // namespace
