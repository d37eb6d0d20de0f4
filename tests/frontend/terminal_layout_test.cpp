// Where the emulated screens go in terminals of each size: the cells and pixels a
// graphics screen's picture takes, the rows its text lands on, and text mode's rows.
#include "frontend/terminal/terminal_layout.h"

#include <gtest/gtest.h>

#include <set>

#include "frontend/terminal/screen_placement.h"

namespace {

using namespace frontend::terminal;

const SourceScreen kGraphics{640, 480, 80, 30};

struct LayoutCase {
  const char* name;
  TerminalSize size;
  CellSize cell;
  PictureFit fit;
  int columns, rows, pictureWidth, pictureHeight;
};

TEST(TerminalLayout, GraphicsScreensTakeTheLargestAreaTheirTextAllows) {
  using enum PictureFit;
  const LayoutCase cases[] = {
      {"80x24: every row, not 4:3", {80, 24}, {8, 16}, wholeScale, 80, 24, 640, 384},
      {"80x30: scale one", {80, 30}, {8, 16}, wholeScale, 80, 30, 640, 480},
      {"200x60: scale two", {200, 60}, {8, 16}, wholeScale, 160, 60, 1280, 960},
      {"132x43: scale one, the rest unused", {132, 43}, {8, 16}, wholeScale, 80, 30, 640, 480},
      {"symbols in 132x43: all of 4:3", {132, 43}, {8, 16}, cells, 114, 43, 912, 688},
      {"6x12 cells: no whole number fits", {80, 30}, {6, 12}, wholeScale, 80, 30, 480, 360},
      // Scale one would be 64x24 cells, too few for the text.
      {"10x20 cells in 100x40", {100, 40}, {10, 20}, wholeScale, 98, 37, 980, 740},
      // Scale one would be 40x15 cells.
      {"16x32 cells in 80x30", {80, 30}, {16, 32}, wholeScale, 80, 30, 1280, 960},
  };
  for (const LayoutCase& c : cases) {
    const TerminalLayout layout = graphicsLayout(c.size, kGraphics, c.cell, c.fit);
    EXPECT_EQ(layout.columns, c.columns) << c.name;
    EXPECT_EQ(layout.rows, c.rows) << c.name;
    EXPECT_EQ(layout.pictureWidth, c.pictureWidth) << c.name;
    EXPECT_EQ(layout.pictureHeight, c.pictureHeight) << c.name;
    EXPECT_LE(layout.columns, c.size.columns) << c.name;
    EXPECT_LE(layout.rows, c.size.rows) << c.name;
    EXPECT_LE(layout.pictureWidth, layout.columns * c.cell.width) << c.name;
    EXPECT_LE(layout.pictureHeight, layout.rows * c.cell.height) << c.name;
  }
}

// A sixel terminal drawing pictures of at most 1000x1000 pixels: no more cells than
// that holds, never fewer than the text grid, and the last row left free where a
// picture from the screen's corner down to it would be larger.
TEST(TerminalLayout, SixelPicturesStayWithinWhatTheTerminalDraws) {
  struct Case {
    const char* name;
    TerminalSize size;
    CellSize cell;
    int columns, rows;
  };
  const Case cases[] = {
      {"80x30 within it", {80, 30}, {8, 17}, 80, 30},
      {"100x40 just within it", {100, 40}, {10, 19}, 100, 40},
      {"200x60: what 1000x1000 holds", {200, 60}, {8, 17}, 125, 58},
      {"200x40: too wide, so not down to the last row", {200, 40}, {8, 17}, 125, 39},
      {"80x30 of large cells: never fewer than the text grid", {80, 30}, {16, 40}, 80, 30},
      {"80x24 of large cells: every row", {80, 24}, {16, 48}, 80, 24},
  };
  for (const Case& c : cases) {
    const TerminalSize limited = withinSixelLimit(c.size, kGraphics, c.cell, {1000, 1000});
    EXPECT_EQ(limited.columns, c.columns) << c.name;
    EXPECT_EQ(limited.rows, c.rows) << c.name;
  }
}

// The rows the screens write text on: 1, 2, 3 and 10 to 28; at every size from 24 rows
// on, each lands on a row of its own, in order, inside the area.
TEST(TerminalLayout, TheScreensTextRowsStayApartAtEveryHeight) {
  const std::set<int> used = {1, 2, 3, 10, 13, 14, 16, 18, 20, 22, 24, 26, 27, 28};
  for (int rows = 24; rows <= 70; ++rows) {
    for (const PictureFit fit : {PictureFit::wholeScale, PictureFit::cells}) {
      const TerminalLayout layout = graphicsLayout({200, rows}, kGraphics, {8, 16}, fit);
      int last = -1;
      for (const int row : used) {
        const int at = layout.rowOf(row - 1);
        EXPECT_GT(at, last) << rows << " rows: row " << row;
        EXPECT_LT(at, layout.rows) << rows << " rows: row " << row;
        last = at;
      }
    }
  }
}

// In 24 rows the rows fold as r -> ceil(0.8 r): only 4/5, 9/10, 14/15, 19/20, 24/25
// and 29/30 share a row.
TEST(TerminalLayout, TwentyFourRowsFoldFivePairs) {
  const TerminalLayout layout =
      graphicsLayout({80, 24}, kGraphics, {8, 16}, PictureFit::wholeScale);
  std::set<int> joined;
  for (int row = 1; row < 30; ++row) {
    if (layout.rowOf(row - 1) == layout.rowOf(row)) joined.insert(row);
  }
  EXPECT_EQ(joined, (std::set<int>{4, 9, 14, 19, 24, 29}));
  EXPECT_EQ(layout.rowOf(29), 23);
}

// Each cell shows the pixels beneath it, edge to edge; the last cells of a
// whole-number picture that does not fill them, only what it has.
TEST(TerminalLayout, CellsShowThePixelsBeneathThem) {
  const TerminalLayout twice =
      graphicsLayout({200, 60}, kGraphics, {8, 16}, PictureFit::wholeScale);
  EXPECT_EQ(twice.sourcePixelsOf(0, 0), (PixelRect{0, 0, 4, 8}));
  EXPECT_EQ(twice.sourcePixelsOf(159, 59), (PixelRect{636, 472, 640, 480}));
  EXPECT_EQ(twice.columnOf(40), 80);
  const TerminalLayout padded =
      graphicsLayout({200, 60}, kGraphics, {7, 14}, PictureFit::wholeScale);
  ASSERT_EQ(padded.columns, 92) << "640 pixels in cells of 7";
  ASSERT_EQ(padded.rows, 35) << "480 pixels in cells of 14";
  EXPECT_EQ(padded.sourcePixelsOf(91, 34), (PixelRect{637, 476, 640, 480}));
}

TEST(TerminalLayout, TextModeShowsTheRowsThereAre) {
  const SourceScreen text{720, 400, 80, 25};
  EXPECT_EQ(textLayout({80, 24}, text, false).firstSourceRow, 0);
  EXPECT_EQ(textLayout({80, 24}, text, true).firstSourceRow, 1) << "a window down to row 25";
  EXPECT_EQ(textLayout({80, 24}, text, true).rows, 24);
  EXPECT_EQ(textLayout({100, 40}, text, true).firstSourceRow, 0);
  EXPECT_EQ(textLayout({100, 40}, text, true).rows, 25);
  EXPECT_FALSE(fitsMinimum({79, 30}));
  EXPECT_FALSE(fitsMinimum({80, 23}));
  EXPECT_TRUE(fitsMinimum({80, 24}));
}

CellGrid textAt(int columns, int rows, int row, int column, const std::u32string& text) {
  CellGrid grid;
  grid.columns = columns;
  grid.rows = rows;
  grid.cells.resize(static_cast<std::size_t>(columns * rows));
  grid.text.assign(grid.cells.size(), 0);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == U' ') continue;  // a blank shows no text
    const std::size_t at = static_cast<std::size_t>(row * columns + column) + i;
    grid.cells[at].character = text[i];
    grid.text[at] = 1;
  }
  return grid;
}

std::u32string rowText(const CellGrid& grid, int row) {
  std::u32string text;
  for (int column = 0; column < grid.columns; ++column) {
    text += grid.holdsText(column, row) ? grid.at(column, row).character : U'.';
  }
  return text;
}

// Words less than three blanks apart stay together at the start of their phrase;
// further apart, each phrase starts where it falls.
TEST(ScreenPlacement, PhrasesStartWhereTheyFallAndKeepTogether) {
  const CellGrid source = textAt(80, 30, 25, 2, U"Wert =  4.70   kOhm");
  const TerminalLayout layout =
      graphicsLayout({200, 60}, kGraphics, {8, 16}, PictureFit::wholeScale);
  const CellGrid placed = placedCells(source, layout);
  const std::u32string row = rowText(placed, layout.rowOf(25));
  EXPECT_EQ(row.substr(4, 12), U"Wert =  4.70") << "from column 2, twice as wide";
  EXPECT_EQ(row.substr(16, 18), std::u32string(18, U'.')) << "the picture between";
  EXPECT_EQ(row.substr(34, 4), U"kOhm") << "the phrase from column 17";
  EXPECT_EQ(rowText(placed, layout.rowOf(25) - 1), std::u32string(160, U'.'));
}

}  // namespace
