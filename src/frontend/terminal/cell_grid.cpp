/*
 * Builds the grid of character cells that stands for the emulated screen. Text modes translate
 * each character and attribute of the shown page. Graphics modes start from blank cells and fill
 * in those where a recorded character can still be recognised in the pixels. The `text` flags tell
 * the two kinds of cell apart, and both vectors are sized before either path writes by index.
 */
#include "frontend/terminal/cell_grid.h"

#include <optional>

#include "pc/interface/cp437.h"
#include "pc/scanout.h"

namespace frontend::terminal {
namespace {

Rgb rgbOf(pc::PackedColour colour) {
  return {pc::levelTo8Bit(pc::redOf(colour)), pc::levelTo8Bit(pc::greenOf(colour)),
          pc::levelTo8Bit(pc::blueOf(colour))};
}

// A tie goes to the lower entry, and all-zero counts give 0.
int mostFrequent(const int (&counts)[16]) {
  int best = 0;
  for (int entry = 1; entry < 16; ++entry) {
    if (counts[entry] > counts[best]) best = entry;
  }
  return best;
}

void textModeCells(const pc::Machine& m, CellGrid& grid) {
  const pc::TextPageView page = m.shownTextPage();
  for (int row = 0; row < grid.rows; ++row) {
    for (int column = 0; column < grid.columns; ++column) {
      // The page counts rows and columns from 1, the grid from 0.
      const std::uint8_t character = page.character(row + 1, column + 1);
      const std::uint8_t attribute = page.attribute(row + 1, column + 1);
      const pc::CellColours colours = pc::attributeColours(attribute, m.monochromeDisplay());
      TerminalCell& cell = grid.cells[static_cast<std::size_t>(row * grid.columns + column)];
      cell.character = pc::cp437ToUnicode(character);
      cell.foreground = rgbOf(pc::kDefaultPalette[static_cast<std::size_t>(colours.foreground)]);
      cell.background = rgbOf(pc::kDefaultPalette[static_cast<std::size_t>(colours.background)]);
      cell.blink = (attribute & 0x80) != 0;
      cell.underline = colours.underline;
    }
  }
}

struct PixelBlock {
  int x, y, width, height;
};

int entriesUsed(const int (&counts)[16]) {
  int used = 0;
  for (const int count : counts) used += count > 0 ? 1 : 0;
  return used;
}

// The written character in the colours of its dots and of the paper around them;
// nothing for a blank or where the program has drawn over it since (the pixels no
// longer show the glyph in two colours), so that the picture is shown there.
std::optional<TerminalCell> textCell(const pc::Machine& m, PixelBlock block,
                                     std::uint8_t character) {
  // Counts the colour entries under the glyph's dots and around them separately; a glyph still
  // intact has a single entry under its dots and no more than one around them.
  int ink[16] = {}, paper[16] = {};
  for (int dy = 0; dy < block.height; ++dy) {
    // Scales the block to the font's size, so a block twice the glyph's height uses each glyph row
    // for two pixel rows.
    const int glyphRow = dy * pc::Font::kHeight / block.height;
    const std::uint8_t bits = m.font().glyphRow(character, glyphRow);
    for (int dx = 0; dx < block.width; ++dx) {
      const bool dot = (bits & (0x80 >> (dx * pc::Font::kWidth / block.width))) != 0;
      ++(dot ? ink : paper)[m.vga.pixel(block.x + dx, block.y + dy) & 15];
    }
  }
  // A blank shows no character: the picture there is the same and stays a picture.
  if (entriesUsed(ink) != 1 || entriesUsed(paper) > 1) return std::nullopt;
  // A glyph that fills its whole block has no paper pixels; its background is then entry 0.
  const int paperEntry = mostFrequent(paper);
  const int inkEntry = mostFrequent(ink);
  TerminalCell cell;
  cell.character = pc::cp437ToUnicode(character);
  // The current palette is used here, so a palette change recolours the text; text modes take the
  // default one.
  cell.foreground = rgbOf(m.vga.palette[static_cast<std::size_t>(inkEntry)]);
  cell.background = rgbOf(m.vga.palette[static_cast<std::size_t>(paperEntry)]);
  return cell;
}

void graphicsModeCells(const pc::Machine& m, CellGrid& grid) {
  // In 640x480 with 80x30 cells, each block is 8 by 16 pixels.
  const int cellWidth = m.vga.width() / grid.columns;
  const int cellHeight = m.vga.height() / grid.rows;
  for (int row = 0; row < grid.rows; ++row) {
    for (int column = 0; column < grid.columns; ++column) {
      const std::size_t index = static_cast<std::size_t>(row * grid.columns + column);
      const PixelBlock block{column * cellWidth, row * cellHeight, cellWidth, cellHeight};
      const std::uint8_t character = m.vga.graphicsText[index];
      // Zero means no text was recorded here, so the cell stays a blank for the picture.
      if (character == 0) continue;
      if (const std::optional<TerminalCell> text = textCell(m, block, character)) {
        grid.cells[index] = *text;
        grid.text[index] = 1;
      }
    }
  }
}

}  // namespace

CellGrid cellsOf(const pc::Machine& machine) {
  CellGrid grid;
  grid.columns = machine.vga.mode->textColumns;
  grid.rows = machine.vga.mode->textRows;
  grid.cells.resize(static_cast<std::size_t>(grid.columns * grid.rows));
  // In text modes every cell counts as text; in graphics modes each flag is earned by a recognised
  // glyph.
  grid.text.assign(grid.cells.size(), machine.vga.isText() ? 1 : 0);
  if (machine.vga.isText()) {
    textModeCells(machine, grid);
  } else {
    graphicsModeCells(machine, grid);
  }
  return grid;
}

}  // namespace frontend::terminal
