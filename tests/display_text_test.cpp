// Modes, pages, text output and keys of the display layer, read back from the
// emulated text memory and pixel plane.
#include <gtest/gtest.h>

#include "display/bound_machine.h"
#include "display/display.h"
#include "pc/interface/failure.h"
#include "pc/scanout.h"
#include "typed_keys.h"

namespace {

class DisplayText : public testing::Test {
 protected:
  void SetUp() override { display::bindMachine(machine); }

  // Character and attribute of a cell of a text page, (row, column) from 1.
  std::pair<char, int> cell(int page, int row, int column) const {
    const auto offset =
        static_cast<std::uint16_t>(page * 4096 + (row - 1) * 160 + (column - 1) * 2);
    return {static_cast<char>(machine.memory.read8(0xB800, offset)),
            machine.memory.read8(0xB800, static_cast<std::uint16_t>(offset + 1))};
  }
  std::string row(int r) const { return pc::visibleText(machine)[static_cast<std::size_t>(r - 1)]; }

  pc::Machine machine;
};

TEST_F(DisplayText, WritesAtTheCursorInTheTextColourAndEndsTheLine) {
  display::setTextColour(10, 1);
  display::placeCursor(12, 30);
  display::writeText("Hallo");
  EXPECT_EQ(cell(0, 12, 30), (std::pair<char, int>{'H', 0x1A}));
  EXPECT_EQ(cell(0, 12, 34), (std::pair<char, int>{'o', 0x1A}));
  EXPECT_EQ(machine.vga.cursor.row, 13);
  EXPECT_EQ(machine.vga.cursor.column, 1);
}

TEST_F(DisplayText, ClearScreenFillsWithTheBackgroundAndHomesTheCursor) {
  display::setTextColour(10, 1);
  display::placeCursor(5, 5);
  display::clearScreen();
  EXPECT_EQ(cell(0, 1, 1), (std::pair<char, int>{' ', 0x1A}));
  EXPECT_EQ(cell(0, 25, 80), (std::pair<char, int>{' ', 0x1A}));
  EXPECT_EQ(machine.vga.cursor.row, 1);
  EXPECT_EQ(machine.vga.cursor.column, 1);
}

TEST_F(DisplayText, LineEndOnTheLastRowScrolls) {
  display::placeCursor(24, 1);
  display::writeText("oben");
  display::writeText("unten");  // on row 25: its line end scrolls everything up one row
  EXPECT_EQ(row(23).substr(0, 4), "oben");
  EXPECT_EQ(row(24).substr(0, 5), "unten");
  EXPECT_EQ(row(25), std::string(80, ' '));
  EXPECT_EQ(machine.vga.cursor.row, 25);
}

TEST_F(DisplayText, TextPastColumn80GoesOnInTheNextRow) {
  display::placeCursor(3, 79);
  display::writeText("abc", display::LineEnd::no);
  EXPECT_EQ(row(3).substr(78), "ab");
  EXPECT_EQ(row(4).substr(0, 1), "c");
}

TEST_F(DisplayText, PagesWithoutNumbersArePageZeroAndSameModePageSwitchKeepsText) {
  display::enterMode(12);
  display::enterMode(0, 0, 1, 1);
  EXPECT_EQ(machine.vga.activePage, 1);
  EXPECT_EQ(machine.vga.visiblePage, 1);
  display::placeCursor(12, 17);
  display::writeText("page one");
  EXPECT_EQ(cell(1, 12, 17).first, 'p');
  EXPECT_EQ(cell(0, 12, 17).first, ' ');
  display::enterMode(0);  // already in force: nothing changes
  EXPECT_EQ(machine.vga.visiblePage, 1);
  EXPECT_EQ(row(12).substr(16, 8), "page one");
  display::enterMode(12);
  display::enterMode(0);  // a real mode change: page 0, cleared, cursor home
  EXPECT_EQ(machine.vga.activePage, 0);
  EXPECT_EQ(machine.vga.visiblePage, 0);
  EXPECT_EQ(cell(1, 12, 17).first, ' ');
  EXPECT_EQ(machine.vga.cursor.row, 1);
}

TEST_F(DisplayText, ModeChangeResetsColoursViewportAndCursor) {
  display::enterMode(12);
  display::setTextColour(5);
  display::placeCursor(20, 20);
  display::setViewport(90, 50, 540, 200);
  display::enterMode(0);
  display::enterMode(12);
  EXPECT_EQ(machine.vga.colour.foreground, 15);
  EXPECT_EQ(machine.vga.viewport.x1, 0);
  EXPECT_EQ(machine.vga.viewport.x2, 639);
  EXPECT_EQ(machine.vga.cursor.row, 1);
  EXPECT_EQ(machine.vga.cursor.column, 1);
}

TEST_F(DisplayText, GraphicsTextWritesWholeCellsOnEntryZero) {
  display::enterMode(12);
  // Paint the cell of row 2, column 3 with colour 9, then write over it.
  for (int y = 16; y < 32; ++y) {
    for (int x = 16; x < 24; ++x) machine.vga.pixel(x, y) = 9;
  }
  display::setTextColour(10);
  display::placeCursor(2, 3);
  display::writeText("_", display::LineEnd::no);
  int lit = 0;
  for (int y = 16; y < 32; ++y) {
    for (int x = 16; x < 24; ++x) {
      const int p = machine.vga.pixel(x, y);
      EXPECT_TRUE(p == 0 || p == 10) << "pixel " << x << "," << y << " = " << p;
      lit += p == 10;
    }
  }
  EXPECT_GT(lit, 0);
  EXPECT_EQ(row(2).substr(2, 1), "_");
  EXPECT_EQ(pc::visibleText(machine).size(), 30u);
}

TEST_F(DisplayText, InvalidArgumentsFailWithNumberFive) {
  const auto failsWith5 = [](auto&& call) {
    try {
      call();
    } catch (const pc::Failure& f) {
      return f.number() == 5;
    }
    return false;
  };
  EXPECT_TRUE(failsWith5([] { display::placeCursor(0, 1); }));
  EXPECT_TRUE(failsWith5([] { display::placeCursor(26, 1); }));
  EXPECT_TRUE(failsWith5([] { display::placeCursor(1, 81); }));
  EXPECT_TRUE(failsWith5([] { display::setTextColour(32); }));
  EXPECT_TRUE(failsWith5([] { display::enterMode(5); }));
  EXPECT_TRUE(failsWith5([] { display::enterMode(3); }));  // a VGA has no Hercules mode
  EXPECT_TRUE(failsWith5([] { display::enterMode(0, 0, 8, 8); }));
  const std::int32_t tooBright[16] = {64};
  EXPECT_TRUE(failsWith5([&] { display::loadPalette(tooBright, 0); }));
  EXPECT_TRUE(failsWith5([&] { display::loadPalette(tooBright, 1); }));
  EXPECT_TRUE(failsWith5([] { display::waitSecondsOrKey(-1); }));
}

TEST_F(DisplayText, LoadsSixteenPackedColoursFromAPosition) {
  std::int32_t colours[32] = {};
  for (int i = 0; i < 32; ++i) colours[i] = i;  // red level i
  display::enterMode(12);
  display::loadPalette(colours, 16);
  EXPECT_EQ(machine.vga.palette[0], 16u);
  EXPECT_EQ(machine.vga.palette[15], 31u);
}

TEST_F(DisplayText, KeysAndWaits) {
  machine.keyboard.push(testing_support::key("Up"));
  machine.keyboard.push("y");
  EXPECT_EQ(display::readCharWait(), '\0');
  EXPECT_EQ(display::readCharWait(), 'H');  // the key number of cursor up comes second
  EXPECT_EQ(display::readKeyNoWait(), "y");
  machine.keyboard.push(testing_support::key("F1"));
  machine.keyboard.push("n");
  EXPECT_EQ(display::readCharWait(), '\0');
  EXPECT_EQ(display::readKeyWait(), "n");  // a whole-key read drops the half-read F1
  machine.keyboard.push("y");
  EXPECT_EQ(display::readCharWait(), 'y');
  EXPECT_EQ(display::readKeyNoWait(), "");
  const auto before = machine.clock.now();
  display::waitSecondsOrKey(3);  // no frontend: the virtual clock runs out the wait
  EXPECT_EQ(machine.clock.now() - before, std::chrono::seconds(3));
  machine.keyboard.push("x");
  display::waitSecondsOrKey(3);  // a key ends the wait at once and stays to be read
  EXPECT_EQ(machine.clock.now() - before, std::chrono::seconds(3));
  EXPECT_EQ(display::readKeyWait(), "x");
  EXPECT_THROW(display::readKeyWait(), pc::InputExhausted);
}

}  // namespace
