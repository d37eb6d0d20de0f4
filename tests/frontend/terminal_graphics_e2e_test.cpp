// The graphics screens in the terminal, compared with the headless screenshot of the
// same screen: as block symbols in tmux (every outline and every filled ring in its
// colour), and as sixel and kitty pictures decoded back to pixels.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "pane_cells.h"
#include "process_watch.h"
#include "program_keys.h"
#include "pty_run.h"
#include "tmux_session.h"
#include "x_display.h"

namespace {

using namespace frontend_test;

constexpr int kColumns = 80, kRows = 30;
constexpr int kCellWidth = 8, kCellHeight = 16;
constexpr Colour kOutline{251, 255, 255};  // the drawings' white

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A screen as the headless frontend shows it after `keys`: its picture, and which
// cells hold a visible character.
struct ExpectedScreen {
  Picture picture;
  std::vector<bool> text;  // per cell
  Colour pixel(int x, int y) const {
    const std::size_t at = static_cast<std::size_t>((y * picture.width + x) * 3);
    return {picture.rgb[at], picture.rgb[at + 1], picture.rgb[at + 2]};
  }
  bool holdsText(int column, int row) const {
    return text[static_cast<std::size_t>(row * kColumns + column)];
  }
};

ExpectedScreen headlessScreen(const Keys& keys) {
  const std::string dir = temporaryDirectory();
  FarbcodeProcess headless({"--frontend", "headless", "--keys",
                            asScript(keys) + " snap:" + dir + "/screen.png text:" + dir + "/text"},
                           {});
  headless.waitForExit();
  ExpectedScreen screen{readPng(dir + "/screen.png"),
                        std::vector<bool>(static_cast<std::size_t>(kColumns * kRows))};
  std::istringstream rows(slurp(dir + "/text"));
  std::string line;
  for (int row = 0; row < kRows && std::getline(rows, line); ++row) {
    // One character a cell: the blanks are single bytes, anything else is text.
    int column = 0;
    for (std::size_t at = 0; at < line.size() && column < kColumns; ++column) {
      const unsigned char first = static_cast<unsigned char>(line[at]);
      screen.text[static_cast<std::size_t>(row * kColumns + column)] = first != ' ';
      at += first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
    }
  }
  return screen;
}

int outlinePixels(const ExpectedScreen& screen, int column, int row) {
  int count = 0;
  for (int y = row * kCellHeight; y < (row + 1) * kCellHeight; ++y) {
    for (int x = column * kCellWidth; x < (column + 1) * kCellWidth; ++x) {
      if (screen.pixel(x, y) == kOutline) ++count;
    }
  }
  return count;
}

// The one colour of a cell's pixels, if it has only one.
std::optional<Colour> plainColour(const ExpectedScreen& screen, int column, int row) {
  const Colour first = screen.pixel(column * kCellWidth, row * kCellHeight);
  for (int y = row * kCellHeight; y < (row + 1) * kCellHeight; ++y) {
    for (int x = column * kCellWidth; x < (column + 1) * kCellWidth; ++x) {
      if (!(screen.pixel(x, y) == first)) return std::nullopt;
    }
  }
  return first;
}

bool cellShows(const PaneCell& cell, Colour colour) {
  return (cell.character != U' ' && near(cell.foreground, colour)) || near(cell.background, colour);
}

struct SymbolScreen {
  const char* name;
  Keys keys;
  const char* text;  // shown once the screen is there
};

// Every cell an outline passes through with a line's worth of pixels (a cell's width)
// shows the outline's colour, and every cell inside a filled area shows the fill: in
// each set of symbols, on the title screen and a resistor screen with a filled ring.
TEST(TerminalSymbols, OutlinesAndFillsKeepTheirColours) {
  const SymbolScreen screens[] = {
      {"title screen", {}, kTitleScreenText},
      {"resistor screen, ring B yellow", kToStandardResistorScreen + Keys{kUp, kUp, kUp, kUp},
       "Farbe = gelb"},
  };
  // Quadrants where the terminal is not known for sextants, sextants in one that draws
  // them itself (VTE), half blocks when asked for.
  const std::pair<const char*, const char*> sets[] = {
      {"symbols", ""}, {"symbols", "VTE_VERSION=7000 "}, {"halfblocks", ""}};
  for (const auto& [set, environment] : sets) {
    for (const SymbolScreen& screen : screens) {
      const std::string name = std::string(screen.name) + ", " + environment + set;
      const ExpectedScreen expected = headlessScreen(screen.keys);
      ASSERT_EQ(expected.picture.width, 640) << name;
      TmuxSession session(std::string(environment) + "TERM=xterm-256color COLORTERM=truecolor " +
                              shellQuoted(FARBCODE_BINARY) +
                              " --frontend terminal --terminal-graphics " + set + "; sleep 600",
                          kColumns, kRows);
      ASSERT_TRUE(session.waitForText(kTitleScreenText)) << name << session.screen();
      std::vector<std::string> keys;
      for (const Key& key : screen.keys) keys.emplace_back(key.tmux);
      session.sendKeys(keys);
      ASSERT_TRUE(session.waitForText(screen.text)) << name << session.screen();
      const PaneCells pane = parsePane(session.screenWithColours(), kColumns, kRows);
      int outlineCells = 0, plainCells = 0;
      for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
          if (expected.holdsText(column, row)) continue;
          const PaneCell& cell = pane.at(column, row);
          if (outlinePixels(expected, column, row) >= kCellWidth) {
            ++outlineCells;
            EXPECT_TRUE(cellShows(cell, kOutline))
                << name << ": the outline is lost in cell " << column << "," << row;
          }
          if (const std::optional<Colour> plain = plainColour(expected, column, row)) {
            ++plainCells;
            EXPECT_TRUE(cell.character == U' ' && near(cell.background, *plain))
                << name << ": cell " << column << "," << row << " is not its one colour";
          }
        }
      }
      EXPECT_GT(outlineCells, 50) << name;
      EXPECT_GT(plainCells, 1000) << name;
    }
  }
}

}  // namespace
