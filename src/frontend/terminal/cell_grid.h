#pragma once
// What the terminal shows of the emulated screen, as a grid of character cells:
// text modes cell for cell; graphics modes as their text grid (80x30 in 640x480),
// the written text where the program wrote some, elsewhere an upper-half block
// coloured from the upper and lower half of the cell's pixels.
#include <vector>

#include "frontend/terminal/colour_match.h"
#include "pc/machine.h"

namespace frontend::terminal {

struct TerminalCell {
  char32_t character = U' ';
  Rgb foreground;
  Rgb background;
  bool blink = false;
  bool underline = false;
  bool operator==(const TerminalCell&) const = default;
};

struct CellGrid {
  int columns = 0;
  int rows = 0;
  std::vector<TerminalCell> cells;  // row after row

  const TerminalCell& at(int column, int row) const {
    return cells[static_cast<std::size_t>(row * columns + column)];
  }
};

inline constexpr char32_t kUpperHalfBlock = U'\u2580';

CellGrid cellsOf(const pc::Machine& machine);

// The colour that stands for a block of pixels, from how many pixels have each
// palette entry: the most frequent, except that a drawn colour covering at least a
// line across the block wins over the background (entry 0), so outlines stay visible.
int representativeEntry(const int (&counts)[16], int lineLength);

}  // namespace frontend::terminal
