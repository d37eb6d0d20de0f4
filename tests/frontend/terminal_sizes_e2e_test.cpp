// farbcode in terminals of every size from 80x24 up: every screen's texts on rows of
// their own, in the order the screen has them, whatever the size; and resizes at any
// moment end in the screen a fresh start at the last size shows.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <map>
#include <random>
#include <sstream>

#include "pane_cells.h"
#include "process_watch.h"
#include "program_keys.h"
#include "pty_run.h"
#include "support/file_text.h"
#include "tmux_session.h"

namespace {

using namespace frontend_test;

inline constexpr Key kNo{"n", "n", "n"};

Keys repeated(const Key& key, int times) {
  return Keys(static_cast<std::size_t>(times), key);
}

// A screen of the walk through the program: the keys from the screen before.
struct Stop {
  const char* name;
  Keys keys;
};

// Title, menu, each of the seven ring screens, a value and the repeat prompt.
const std::vector<Stop>& walk() {
  static const std::vector<Stop> stops = {
      {"title screen", {}},
      {"menu", {kSpace}},
      {"standard resistors", {kEnter}},
      {"standard resistors, 4.70 kOhm", kYellowVioletRed},
      {"repeat prompt", repeated(kSpace, 8)},
      {"precision resistors", {kNo, kDown, kEnter}},
      {"NTC", repeated(kSpace, 8) + Keys{kNo, kDown, kEnter}},
      {"tubular capacitors, four rings", repeated(kSpace, 8) + Keys{kNo, kRight, kEnter}},
      {"tubular capacitors, five rings", repeated(kSpace, 8) + Keys{kNo, kDown, kEnter}},
      {"five-colour capacitors", repeated(kSpace, 8) + Keys{kNo, kDown, kEnter}},
      {"tantalum capacitors", repeated(kSpace, 8) + Keys{kNo, kDown, kEnter}},
      {"tantalum capacitors, rings set", {kUp, kSpace, kUp, kUp, kSpace, kUp, kUp, kUp}},
  };
  return stops;
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> rows;
  std::istringstream in(text);
  for (std::string row; std::getline(in, row);) rows.push_back(row);
  return rows;
}

// The phrases of a row: its words, joined where less than three blanks apart.
std::vector<std::string> phrases(const std::string& row) {
  std::vector<std::string> found;
  std::size_t at = row.find_first_not_of(' ');
  while (at != std::string::npos) {
    std::size_t end = row.find("   ", at);
    if (end == std::string::npos) end = row.size();
    std::string phrase = row.substr(at, end - at);
    phrase.erase(phrase.find_last_not_of(' ') + 1);
    found.push_back(phrase);
    at = row.find_first_not_of(' ', end);
  }
  return found;
}

// Each text row of the screen as its phrases, top to bottom.
using ScreenText = std::vector<std::vector<std::string>>;

// The screen's text as the headless frontend shows it after `keys`.
ScreenText headlessText(const Keys& keys) {
  const std::string dir = temporaryDirectory();
  FarbcodeProcess headless(
      {"--frontend", "headless", "--keys", asScript(keys) + " text:" + dir + "/text"}, {});
  headless.waitForExit();
  ScreenText rows;
  for (const std::string& row : lines(test_support::fileText(dir + "/text"))) {
    if (std::vector<std::string> found = phrases(row); !found.empty()) rows.push_back(found);
  }
  return rows;
}

// Whether the pane holds every text row of `expected` whole on a row of its own, in
// their order; else which row is missing.
std::string misplacedText(const ScreenText& expected, const std::string& pane) {
  const std::vector<std::string> rows = lines(pane);
  std::size_t next = 0;  // the pane row after the one the last text row was found on
  for (const std::vector<std::string>& text : expected) {
    const auto holdsAll = [&](const std::string& row) {
      std::size_t at = 0;
      for (const std::string& phrase : text) {
        at = row.find(phrase, at);
        if (at == std::string::npos) return false;
        at += phrase.size();
      }
      return true;
    };
    while (next < rows.size() && !holdsAll(rows[next])) ++next;
    if (next == rows.size()) return "\"" + text.front() + "\" is not on a row of its own";
    ++next;
  }
  return "";
}

struct Size {
  int columns, rows;
};

std::string nameOf(Size size) {
  return std::to_string(size.columns) + "x" + std::to_string(size.rows);
}

std::vector<std::string> tmuxNames(const Keys& keys) {
  std::vector<std::string> names;
  for (const Key& key : keys) names.emplace_back(key.tmux);
  return names;
}

std::string farbcodeCommand(const std::string& graphics) {
  return "TERM=xterm-256color COLORTERM=truecolor " + shellQuoted(FARBCODE_BINARY) +
         " --frontend terminal --terminal-graphics " + graphics + "; sleep 600";
}

class TerminalSizes : public ::testing::TestWithParam<Size> {};

// Below 30 rows the graphics screens fold their rows together, and text mode shows the
// rows it can; above, text keeps to the rows its part of the picture has.
TEST_P(TerminalSizes, EveryScreensTextsAreWholeOnRowsOfTheirOwn) {
  static std::map<std::size_t, ScreenText> expected;  // per stop, the same at every size
  const Size size = GetParam();
  TmuxSession session(farbcodeCommand("symbols"), size.columns, size.rows);
  Keys keys;
  for (std::size_t stop = 0; stop < walk().size(); ++stop) {
    keys = keys + walk()[stop].keys;
    if (!expected.contains(stop)) expected[stop] = headlessText(keys);
    ASSERT_GT(expected[stop].size(), 1u) << walk()[stop].name;
    session.sendKeys(tmuxNames(walk()[stop].keys));
    std::string fault;
    const bool placed = test_support::waitUntil(
        [&] { return (fault = misplacedText(expected[stop], session.screen())).empty(); },
        test_support::kPatience, std::chrono::milliseconds(100));
    ASSERT_TRUE(placed) << nameOf(size) << ", " << walk()[stop].name << ": " << fault << "\n"
                        << session.screen();
  }
}

INSTANTIATE_TEST_SUITE_P(Terminal, TerminalSizes,
                         ::testing::Values(Size{80, 24}, Size{80, 25}, Size{80, 26}, Size{80, 27},
                                           Size{80, 28}, Size{80, 29}, Size{80, 30}, Size{100, 40},
                                           Size{132, 43}, Size{200, 60}),
                         [](const auto& info) { return nameOf(info.param); });

// A window that reaches down to text mode's last row: in 24 rows, rows 2 to 25 show.
TEST(TerminalTextRows, AWindowDownToTheLastRowShowsTheLastRows) {
  for (const Size size : {Size{80, 24}, Size{80, 25}}) {
    TmuxSession session("TERM=xterm-256color " + shellQuoted(FARBCODE_BINARY) +
                            " --frontend terminal --dialog message; sleep 600",
                        size.columns, size.rows);
    ASSERT_TRUE(session.waitForText("Meldung")) << nameOf(size) << "\n" << session.screen();
    const std::vector<std::string> rows = lines(session.screen());
    ASSERT_GE(rows.size(), 3u);
    EXPECT_NE(rows[rows.size() - 3].find("Meldung"), std::string::npos) << nameOf(size);
    EXPECT_NE(rows.back().find("╚"), std::string::npos)
        << nameOf(size) << ": the box's lower frame\n"
        << session.screen();
  }
}

// The sizes a storm of resizes goes through, from the smallest to the largest.
std::vector<Size> stormSizes(unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> columns(80, 200), rows(24, 60);
  std::vector<Size> sizes;
  for (int i = 0; i < 5000; ++i) sizes.push_back({columns(random), rows(random)});
  return sizes;
}

// The first cell where two panes of `size` captured with their colours look different
// (a blank's foreground does not show); empty if they look the same.
std::string firstDifference(const std::string& shown, const std::string& expected, Size size) {
  const PaneCells a = parsePane(shown, size.columns, size.rows);
  const PaneCells b = parsePane(expected, size.columns, size.rows);
  for (int row = 0; row < size.rows; ++row) {
    for (int column = 0; column < size.columns; ++column) {
      const PaneCell &left = a.at(column, row), &right = b.at(column, row);
      const bool blank = left.character == U' ' && right.character == U' ';
      if (left.character == right.character && left.background == right.background &&
          (blank || left.foreground == right.foreground)) {
        continue;
      }
      return "cell " + std::to_string(column) + "," + std::to_string(row) + " differs";
    }
  }
  return "";
}

// A storm of resizes, as fast as tmux takes them, for five seconds on a ring screen:
// the program lives through it, and ends up showing what a fresh start at the last size
// shows, with its colours; a key still works afterwards.
TEST(TerminalResizes, AStormEndsInTheScreenOfAFreshStart) {
  constexpr Size kLast{132, 43};
  const Keys keys = kToStandardResistorScreen + Keys{kUp, kUp, kUp, kUp};
  TmuxSession stormed(farbcodeCommand("symbols"), 80, 24);
  ASSERT_TRUE(stormed.waitForText(kTitleScreenText)) << stormed.screen();
  stormed.sendKeys(tmuxNames(keys));
  ASSERT_TRUE(stormed.waitForText("Farbe = gelb")) << stormed.screen();
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  int resizes = 0;
  for (const Size size : stormSizes(21)) {
    if (std::chrono::steady_clock::now() >= end) break;
    stormed.resize(size.columns, size.rows);
    ++resizes;
  }
  stormed.resize(kLast.columns, kLast.rows);
  TmuxSession fresh(farbcodeCommand("symbols"), kLast.columns, kLast.rows);
  ASSERT_TRUE(fresh.waitForText(kTitleScreenText)) << fresh.screen();
  fresh.sendKeys(tmuxNames(keys));
  ASSERT_TRUE(fresh.waitForText("Farbe = gelb")) << fresh.screen();
  const auto expectSameScreens = [&](const char* when) {
    std::string difference;
    const bool same = test_support::waitUntil(
        [&] {
          return (difference = firstDifference(stormed.screenWithColours(),
                                               fresh.screenWithColours(), kLast))
              .empty();
        },
        test_support::kPatience, std::chrono::milliseconds(100));
    EXPECT_TRUE(same) << when << " (" << resizes << " resizes): " << difference << "\n"
                      << stormed.screen();
  };
  expectSameScreens("after the storm");
  stormed.sendKeys({"Up"});
  fresh.sendKeys({"Up"});
  ASSERT_TRUE(stormed.waitForText("Farbe = grün")) << stormed.screen();
  ASSERT_TRUE(fresh.waitForText("Farbe = grün")) << fresh.screen();
  expectSameScreens("after a key");
}

// The same storm on a pseudo-terminal whose every size brings a new picture (sixel,
// kitty): the program reads on, ends on a signal, and leaves the terminal as it was.
TEST(TerminalResizes, PicturesLiveThroughAStorm) {
  for (const char* graphics : {"sixel", "kitty"}) {
    PtyOptions options{{"--terminal-graphics", graphics}, 640, 384};
    options.rows = 24;
    PtyRun run(FARBCODE_BINARY, "xterm-256color", options);
    ASSERT_GT(run.bytesUntilQuiet(), 0) << graphics << ": the title screen";
    run.bytesAfterTyping(" \r");  // the resistor screen
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    long during = 0;
    for (const Size size : stormSizes(7)) {
      if (std::chrono::steady_clock::now() >= end) break;
      run.resize(size.columns, size.rows, size.columns * 8, size.rows * 16);
      during += run.bytesOver(std::chrono::milliseconds(3));
    }
    EXPECT_GT(during, 0) << graphics << ": pictures were drawn meanwhile";
    run.resize(100, 40, 800, 640);
    run.bytesUntilQuiet();
    EXPECT_GT(run.bytesAfterTyping("\x1b[A"), 0) << graphics << ": a ring step after the storm";
    run.signal(SIGTERM);
    const std::optional<int> status = run.waitForExit();
    ASSERT_TRUE(status) << graphics << ": still running a minute after SIGTERM";
    EXPECT_EQ(*status, 128 + SIGTERM) << graphics;
    EXPECT_TRUE(run.modesAsBefore()) << graphics;
  }
}

}  // namespace
