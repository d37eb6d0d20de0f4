// Window frames: borders, titles, interiors and shadows read back cell by cell,
// and windows that break the limits writing nothing off the screen.
#include <gtest/gtest.h>

#include "ttools_screen.h"

namespace {

using toolkit_testing::Legend;
using toolkit_testing::ToolkitPc;

const Legend kLegend = {{0x1E, 'b'}, {0x70, 'w'}, {0x0E, 's'}};

TEST(DrawWindow, FrameTitleInteriorAndShadow) {
  ToolkitPc pc;
  pc.fillScreen('.', 0x1E);  // dots in yellow on blue: window and shadow stand out
  drawWindow(10, 5, 20, 6, "Titel!", 0x70, 0x70, 3, kWithShadow);
  const char* const expectedText[] = {
      ".┌──────Titel!──────┐..",  // row 5: the title at column 10 + (20 - 6) / 2 = 17
      ".│                  │..",  // rows 6 to 9: sides and blank interior
      ".│                  │..", ".│                  │..", ".│                  │..",
      ".└──────────────────┘..",  // row 10
      ".......................",  // row 11: the shadow keeps the characters
  };
  const char* const expectedAttributes[] = {
      "bwwwwwwwwwwwwwwwwwwwwbb",  //
      "bwwwwwwwwwwwwwwwwwwwwsb",  // column 30: the shadow, rows 6 to 11
      "bwwwwwwwwwwwwwwwwwwwwsb", "bwwwwwwwwwwwwwwwwwwwwsb",
      "bwwwwwwwwwwwwwwwwwwwwsb", "bwwwwwwwwwwwwwwwwwwwwsb",
      "bbssssssssssssssssssssb",  // row 11: columns 11 to 30
  };
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(pc.text(5 + i, 9, 23), expectedText[i]) << "row " << 5 + i;
    EXPECT_EQ(pc.attributes(5 + i, 9, 23, kLegend), expectedAttributes[i]) << "row " << 5 + i;
  }
  EXPECT_EQ(pc.text(4, 9, 23), std::string(23, '.'));
  EXPECT_EQ(pc.attributes(12, 9, 23, kLegend), std::string(23, 'b'));
}

TEST(DrawWindow, FrameStyles) {
  struct Row {
    std::int16_t style;
    const char* top;
    const char* side;
    const char* bottom;
  };
  const Row rows[] = {
      {1, "╓──╖", "║  ║", "╙──╜"}, {2, "╒══╕", "│  │", "╘══╛"}, {3, "┌──┐", "│  │", "└──┘"},
      {4, "╔══╗", "║  ║", "╚══╝"}, {0, "╓──╖", "║  ║", "╙──╜"},  // a style outside 1 to 4 draws
                                                                 // style 1
  };
  for (const Row& row : rows) {
    ToolkitPc pc;
    drawWindow(2, 2, 4, 3, "", 0x07, 0x07, row.style, kNoShadow);
    EXPECT_EQ(pc.text(2, 2, 4), row.top) << "style " << row.style;
    EXPECT_EQ(pc.text(3, 2, 4), row.side) << "style " << row.style;
    EXPECT_EQ(pc.text(4, 2, 4), row.bottom) << "style " << row.style;
  }
}

TEST(DrawWindow, TitlePlacement) {
  struct Row {
    const char* name;
    std::int16_t column, width;
    const char* title;
    int expectedColumn;
    const char* expectedTitle;
  };
  const Row rows[] = {
      {"half column, even c: down", 10, 20, "1234567", 16, "1234567"},
      {"half column, odd c: up", 11, 20, "1234567", 18, "1234567"},
      {"exactly w - 4 stays whole", 10, 10, "123456", 12, "123456"},
      {"longer than w - 4 is cut", 10, 10, "12345678", 12, "123456"},
      {"window of width 5 keeps one", 10, 5, "abc", 12, "a"},
  };
  for (const Row& row : rows) {
    ToolkitPc pc;
    drawWindow(row.column, 3, row.width, 4, row.title, 0x70, 0x70, 4, kNoShadow);
    const std::string expected = row.expectedTitle;
    EXPECT_EQ(pc.text(3, row.expectedColumn, int(expected.size())), expected) << row.name;
    EXPECT_EQ(pc.text(3, row.expectedColumn - 1, 1), "═") << row.name;
    EXPECT_EQ(pc.text(3, row.expectedColumn + int(expected.size()), 1), "═") << row.name;
  }
}

TEST(DrawWindow, LowWindows) {
  ToolkitPc pc;
  pc.fillScreen('.', 0x1E);  // dots in yellow on blue: window and shadow stand out
  drawWindow(5, 5, 6, 2, "", 0x70, 0x70, 3, kNoShadow);   // top and bottom border only
  drawWindow(20, 5, 6, 1, "", 0x70, 0x70, 3, kNoShadow);  // the bottom border goes to row 6
  EXPECT_EQ(pc.text(4, 4, 24), "........................");
  EXPECT_EQ(pc.text(5, 4, 24), ".┌────┐.........┌────┐..");
  EXPECT_EQ(pc.text(6, 4, 24), ".└────┘.........└────┘..");
  EXPECT_EQ(pc.text(7, 4, 24), "........................");
}

TEST(DrawWindow, ShadowKeepsTheForeground) {
  for (const bool mono : {false, true}) {
    SCOPED_TRACE(mono ? "monochrome" : "colour");
    ToolkitPc pc(pc::MachineConfig{.monochromeDisplay = mono});
    writeAt(21, 3, "ab", 0x74);  // red on light grey
    writeAt(21, 4, "cd", 0x0F);  // white on black
    drawWindow(1, 1, 20, 4, "", 0x70, 0x70, 1, kWithShadow);
    EXPECT_EQ(pc.cell(21, 3), (TextCell{'a', 0x04}));
    EXPECT_EQ(pc.cell(21, 4), (TextCell{'c', 0x0F}));
    EXPECT_EQ(pc.cell(22, 3), (TextCell{'b', 0x74}));  // outside the shadow
  }
}

TEST(DrawWindow, ClearWindowRows) {
  ToolkitPc pc;
  pc.fillScreen('.', 0x1E);  // dots in yellow on blue: window and shadow stand out
  clearWindowRows(5, 10, 8, 99, 2, 3, 0x70);
  clearWindowRows(5, 10, 8, 99, 5, 4, 0x70);  // last before first: nothing
  EXPECT_EQ(pc.text(11, 4, 10), "..........");
  EXPECT_EQ(pc.text(12, 4, 10), "..      ..");
  EXPECT_EQ(pc.attributes(13, 4, 10, kLegend), "bbwwwwwwbb");
  EXPECT_EQ(pc.text(14, 4, 10), "..........");
}

// Windows beyond the limits: every cell outside the screen part they cover keeps
// its content, and text memory past the screen is untouched.
TEST(DrawWindow, OutOfLimitsWritesNothingOffTheScreen) {
  struct Row {
    const char* name;
    std::int16_t column, row, width, height, style;
  };
  const Row rows[] = {
      {"past the right and bottom edges", 70, 20, 20, 10, 1},
      {"above and left of the screen", -5, -3, 20, 10, 2},
      {"zero size", 10, 10, 0, 0, 3},
      {"negative size", 10, 10, -5, -7, 4},
      {"wider and higher than the screen", 1, 1, 200, 60, 9},
      {"far away", 30000, 30000, 100, 100, 1},
  };
  for (const Row& row : rows) {
    ToolkitPc pc;
    pc.fillPattern();
    const auto before = pc.textMemory();
    drawWindow(row.column, row.row, row.width, row.height, "Titel", 0x70, 0x70, row.style,
               kWithShadow);
    const auto after = pc.textMemory();
    EXPECT_TRUE(std::equal(before.begin() + 4000, before.end(), after.begin() + 4000)) << row.name;
    // Cells of the screen outside the window and its shadow stay as they were.
    for (int r = 1; r <= 25; ++r) {
      for (int c = 1; c <= 80; ++c) {
        const bool covered = c >= row.column && c <= row.column + row.width && r >= row.row &&
                             r <= row.row + std::max<int>(row.height, 2);
        const std::size_t at = std::size_t((r - 1) * 160 + (c - 1) * 2);
        if (!covered) {
          ASSERT_EQ(after[at], before[at]) << row.name << ": column " << c << ", row " << r;
          ASSERT_EQ(after[at + 1], before[at + 1]) << row.name << ": column " << c << ", row " << r;
        }
      }
    }
  }
}

}  // namespace
