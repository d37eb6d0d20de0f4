#pragma once
// A terminal's screenshot against the headless frontend's screenshot of the same
// screen, laid out on the terminal's cells as the program lays it out for that size
// and cell shape: the picture scaled to its place, cell by cell by mean colour; cells
// holding text masked (the terminal's font is not the VGA font), and each of them
// checked to show some ink rather than the colour behind it.
#include <string>
#include <vector>

#include "program_keys.h"
#include "x_display.h"

namespace frontend_test {

// The screen the headless frontend shows after the keys: its picture, its text grid
// (one line of characters per row, as --dump-text writes it).
struct HeadlessScreen {
  Picture picture;
  std::vector<std::u32string> text;
  int columns() const { return text.empty() ? 0 : static_cast<int>(text.front().size()); }
  int rows() const { return static_cast<int>(text.size()); }
  bool holdsText(int column, int row) const;
  // The adapter's text cells are 9 dots wide, a graphics screen's 8.
  bool graphics() const { return picture.width == columns() * 8; }
  bool shows(const std::string& utf8) const;  // the text appears on some row
};

HeadlessScreen headlessScreenAfter(const Keys& keys);

// The terminal as it is read back: its cells from the top-left corner, their number
// and pixel size, and whether it gets the text drawn into the picture.
struct TerminalView {
  const Picture& picture;
  int columns, rows;
  int cellWidth, cellHeight;
  bool textInPicture = false;
};

// A mean colour may be this far from the expected one in each channel: sixel's
// percentages and the scaling to the cells move it a little; a colour shown as its
// neighbour, or a stroke missing from a character in the picture, moves it more.
inline constexpr int kMeanTolerance = 16;
// A text cell shows ink: this many of its pixels differ from the colour behind the
// text by more than kInkDifference (summed over the channels).
inline constexpr int kInkPixels = 3;
inline constexpr int kInkDifference = 120;

// Empty when the terminal shows the screen; else which cells are wrong, the first
// few described.
std::string screenDifferences(const HeadlessScreen& expected, const TerminalView& terminal);

// Writes the picture as a PNG file (to look at a failure); false on failure.
bool writePng(const Picture& picture, const std::string& path);

}  // namespace frontend_test
