#pragma once
// A tmux pane captured with its colours (capture-pane -e) read back into cells: the
// character and the direct colours each cell is shown in.
#include <cstdint>
#include <string>
#include <vector>

namespace frontend_test {

struct Colour {
  int red = 0, green = 0, blue = 0;
  bool operator==(const Colour&) const = default;
};

struct PaneCell {
  char32_t character = U' ';
  Colour foreground{255, 255, 255}, background;
};

struct PaneCells {
  int columns = 0, rows = 0;
  std::vector<PaneCell> cells;  // row after row
  const PaneCell& at(int column, int row) const {
    return cells[static_cast<std::size_t>(row * columns + column)];
  }
};

// Reads SGR 0, 7, 38;2 / 48;2 (direct colour), 39 and 49; rows as wide as `columns`.
PaneCells parsePane(const std::string& captured, int columns, int rows);

// Whether the colours differ by at most `tolerance` in each primary.
bool near(Colour a, Colour b, int tolerance = 3);

}  // namespace frontend_test
