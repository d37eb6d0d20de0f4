#pragma once
// Where an emulated screen goes in a terminal of a given size: the cells it takes,
// how large its picture is in pixels, the cell where each row and column of its text
// lands, and which of its pixels each cell shows. Text stays characters, so the text
// grid is never narrower than the emulated one; a graphics screen in fewer rows than
// its text grid has folds rows together, which its screens are laid out to allow.
#include "frontend/terminal/terminal_size.h"

namespace frontend::terminal {

inline constexpr int kMinimumColumns = 80, kMinimumRows = 24;
bool fitsMinimum(const TerminalSize& size);

// The emulated screen: its pixels and its grid of text cells.
struct SourceScreen {
  int width = 640, height = 480;
  int columns = 80, rows = 30;
};

// How a graphics screen's picture is sized: pixel pictures by whole numbers where one
// fits (sharp scaling otherwise), symbols to all the cells of the 4:3 area.
enum class PictureFit { wholeScale, cells };

struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  bool operator==(const PixelRect&) const = default;
};

struct TerminalLayout {
  int columns = 0, rows = 0;  // the cells the screen takes, centred in the terminal
  SourceScreen source;
  // Text mode: the emulated rows from this one on, cell for cell.
  int firstSourceRow = 0;
  // Graphics: the picture in pixels from the first cell on, of cells this size.
  bool graphics = false;
  CellSize cell;
  int pictureWidth = 0, pictureHeight = 0;

  // The cell row that shows an emulated text row (0-based), and the cell column where
  // a text beginning in an emulated column starts.
  int rowOf(int sourceRow) const;
  int columnOf(int sourceColumn) const;
  // The emulated pixels a cell of a graphics screen shows; empty beside the picture.
  PixelRect sourcePixelsOf(int column, int row) const;
};

// Text mode: the emulated grid as it is; in fewer rows the first ones, or the last
// ones while `lastRowInUse` (a window reaches down to it).
TerminalLayout textLayout(const TerminalSize& size, const SourceScreen& source, bool lastRowInUse);

// The terminal as far as a sixel picture reaches where the largest the terminal draws
// is `largest`: no more cells than that holds (never fewer than the text grid), and
// not down to the last row where a picture from the screen's corner down to there (as
// a band on the last row is sent, so that it scrolls nothing) would be larger.
TerminalSize withinSixelLimit(const TerminalSize& size, const SourceScreen& source, CellSize cell,
                              PixelArea largest);

// A graphics screen: the largest area of 4:3 on the cells' shape, at least as large as
// the text grid; in fewer rows than the text grid, the columns of the grid and every
// row there is.
TerminalLayout graphicsLayout(const TerminalSize& size, const SourceScreen& source, CellSize cell,
                              PictureFit fit);

}  // namespace frontend::terminal
