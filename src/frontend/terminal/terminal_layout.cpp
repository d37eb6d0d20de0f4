#include "frontend/terminal/terminal_layout.h"

#include <algorithm>

#include "frontend/common/picture_layout.h"

namespace frontend::terminal {
namespace {

struct Cells {
  int columns, rows;
};

int ceilDiv(int a, int b) {
  return (a + b - 1) / b;
}

// The largest area of 4:3 in pixels the terminal's cells hold, never smaller than the
// text grid (where the cells are too wide or too narrow for that, it loses the shape).
Cells fourToThreeCells(const TerminalSize& size, const SourceScreen& source, CellSize cell) {
  const long across = static_cast<long>(size.columns) * cell.width;
  int rows = static_cast<int>(std::min<long>(size.rows, across * 3 / (4L * cell.height)));
  rows = std::max(rows, source.rows);
  int columns = static_cast<int>(
      std::min<long>(size.columns, static_cast<long>(rows) * cell.height * 4 / (3L * cell.width)));
  columns = std::max(columns, source.columns);
  return {columns, rows};
}

TerminalLayout filled(const SourceScreen& source, CellSize cell, Cells cells) {
  TerminalLayout layout;
  layout.columns = cells.columns;
  layout.rows = cells.rows;
  layout.source = source;
  layout.graphics = true;
  layout.cell = cell;
  layout.pictureWidth = cells.columns * cell.width;
  layout.pictureHeight = cells.rows * cell.height;
  return layout;
}

}  // namespace

bool fitsMinimum(const TerminalSize& size) {
  return size.columns >= kMinimumColumns && size.rows >= kMinimumRows;
}

TerminalLayout textLayout(const TerminalSize& size, const SourceScreen& source, bool lastRowInUse) {
  TerminalLayout layout;
  layout.columns = source.columns;
  layout.rows = std::min(source.rows, size.rows);
  layout.source = source;
  if (lastRowInUse) layout.firstSourceRow = source.rows - layout.rows;
  return layout;
}

TerminalSize withinSixelLimit(const TerminalSize& size, const SourceScreen& source, CellSize cell,
                              PixelArea largest) {
  TerminalSize limited = size;
  limited.columns = std::min(size.columns, std::max(source.columns, largest.width / cell.width));
  limited.rows =
      std::min(size.rows, std::max(std::min(size.rows, source.rows), largest.height / cell.height));
  const bool cornerPictureTooLarge = static_cast<long>(size.columns) * cell.width > largest.width ||
                                     static_cast<long>(size.rows) * cell.height > largest.height;
  if (limited.rows == size.rows && limited.rows > source.rows && cornerPictureTooLarge) {
    --limited.rows;
  }
  return limited;
}

TerminalLayout graphicsLayout(const TerminalSize& size, const SourceScreen& source, CellSize cell,
                              PictureFit fit) {
  if (size.rows < source.rows) return filled(source, cell, {source.columns, size.rows});
  const Cells area = fourToThreeCells(size, source, cell);
  if (fit == PictureFit::cells) return filled(source, cell, area);
  const PicturePlan plan = planPicture(area.columns * cell.width, area.rows * cell.height,
                                       source.width, source.height, WindowScaling::sharp);
  const Cells whole{ceilDiv(plan.rect.width, cell.width), ceilDiv(plan.rect.height, cell.height)};
  // A whole-number picture too small for the text grid gives way to the whole area.
  if (whole.columns < source.columns || whole.rows < source.rows) {
    return filled(source, cell, area);
  }
  TerminalLayout layout = filled(source, cell, whole);
  layout.pictureWidth = plan.rect.width;
  layout.pictureHeight = plan.rect.height;
  return layout;
}

int TerminalLayout::rowOf(int sourceRow) const {
  if (!graphics) return sourceRow - firstSourceRow;
  // The row that holds the text row's last pixel row.
  const long bottom = static_cast<long>(sourceRow + 1) * pictureHeight / source.rows - 1;
  return std::clamp(static_cast<int>(bottom / cell.height), 0, rows - 1);
}

int TerminalLayout::columnOf(int sourceColumn) const {
  if (!graphics) return sourceColumn;
  const long left = static_cast<long>(sourceColumn) * pictureWidth / source.columns;
  return std::clamp(static_cast<int>(left / cell.width), 0, columns - 1);
}

PixelRect TerminalLayout::sourcePixelsOf(int column, int row) const {
  const auto scaled = [](long cellEdge, int sourceSize, int pictureSize) {
    return static_cast<int>(std::min<long>(cellEdge * sourceSize / pictureSize, sourceSize));
  };
  return {scaled(static_cast<long>(column) * cell.width, source.width, pictureWidth),
          scaled(static_cast<long>(row) * cell.height, source.height, pictureHeight),
          scaled(static_cast<long>(column + 1) * cell.width, source.width, pictureWidth),
          scaled(static_cast<long>(row + 1) * cell.height, source.height, pictureHeight)};
}

}  // namespace frontend::terminal
