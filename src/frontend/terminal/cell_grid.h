#pragma once
// What the terminal shows of the emulated screen, as a grid of character cells:
// text modes cell for cell; graphics modes as their text grid (80x30 in 640x480),
// the written text where the program wrote some, elsewhere black blanks for the
// picture to go over (SymbolPicture draws symbols in them, PictureStream an image).
#include <cstdint>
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
  std::vector<std::uint8_t> text;   // per cell: 1 where it shows written text

  bool holdsText(int column, int row) const {
    return text[static_cast<std::size_t>(row * columns + column)] != 0;
  }

  const TerminalCell& at(int column, int row) const {
    return cells[static_cast<std::size_t>(row * columns + column)];
  }
};

CellGrid cellsOf(const pc::Machine& machine);

}  // namespace frontend::terminal
