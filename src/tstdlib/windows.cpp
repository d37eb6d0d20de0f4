#include "tstdlib/windows.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "display/display.h"
#include "display/machine_calls.h"
#include "pc/interface/cp437.h"
#include "pc/interface/text_page.h"
#include "tstdlib/error_trap.h"
#include "ttools/ttools.h"

namespace {

// Top-left, top-right, bottom-left, bottom-right corner, horizontal, vertical line.
struct FrameStyle {
  std::string topLeft, topRight, bottomLeft, bottomRight, horizontal, vertical;
};

FrameStyle frameStyleOf(const std::string& utf8Characters) {
  const std::string c = pc::cp437(utf8Characters);
  const auto at = [&](std::size_t i) { return std::string(1, c[i]); };
  return FrameStyle{at(0), at(1), at(2), at(3), at(4), at(5)};
}

const FrameStyle& frameStyle(std::int16_t number) {
  static const std::array<FrameStyle, 4> styles = {frameStyleOf("╓╖╙╜─║"), frameStyleOf("╒╕╘╛═│"),
                                                   frameStyleOf("┌┐└┘─│"), frameStyleOf("╔╗╚╝═║")};
  const bool known = number >= 1 && number <= 4;
  return styles[known ? static_cast<std::size_t>(number - 1) : 0];
}

std::string repeated(const std::string& character, int count) {
  std::string line;
  for (int i = 0; i < count; ++i) line += character;
  return line;
}

void drawBorder(std::int16_t column, std::int16_t row, std::int16_t width, const std::string& left,
                const std::string& middle, const std::string& right, std::int16_t attribute) {
  writeClipped(column, row, left + repeated(middle, width - 2) + right, attribute);
}

// The title, cut to width - 4 characters, centred in the top border; a half
// column is rounded to the even neighbour.
void drawTitle(std::int16_t column, std::int16_t row, std::int16_t width, const std::string& title,
               std::int16_t attribute) {
  const auto length = std::min<int>(int(title.size()), width - 4);
  if (title.empty() || length <= 0) return;
  const float centred = float(column) + float(width - length) / 2.0f;
  const auto titleColumn = static_cast<std::int16_t>(std::nearbyint(centred));
  writeClipped(titleColumn, row, title.substr(0, static_cast<std::size_t>(length)), attribute);
}

// The attribute byte keeps its low nibble: black background, same foreground.
void darkenCell(std::int32_t column, std::int32_t row) {
  if (column < 1 || column > kScreenColumns || row < 1 || row > kScreenRows) return;
  const std::uint16_t segment = monoScreen != 0 ? pc::kMonoTextSegment : pc::kColourTextSegment;
  const auto at = static_cast<std::uint16_t>(pc::TextPage::offsetOf(0, row, column) + 1);
  display::pokeByte(segment, at, static_cast<std::uint8_t>(display::peekByte(segment, at) & 0x0F));
}

void drawShadow(std::int16_t column, std::int16_t row, std::int16_t width, std::int16_t height) {
  const std::int32_t right = std::int32_t{column} + width;
  const std::int32_t below = std::int32_t{row} + height;
  for (std::int32_t r = row + 1; r <= below; ++r) darkenCell(right, r);
  for (std::int32_t c = column + 1; c <= right; ++c) darkenCell(c, below);
}

void drawFramedWindow(std::int16_t column, std::int16_t row, std::int16_t width,
                      std::int16_t height, const std::string& title, std::int16_t frameAttr,
                      std::int16_t fillAttr, std::int16_t style, std::int16_t shadow) {
  if (width < 2 || height < 1) return;  // no room for the two corners of a border
  const FrameStyle& frame = frameStyle(style);
  drawBorder(column, row, width, frame.topLeft, frame.horizontal, frame.topRight, frameAttr);
  drawTitle(column, row, width, title, frameAttr);
  for (int sideRow = row + 1; sideRow <= std::min(row + height - 2, int{kScreenRows}); ++sideRow) {
    const auto r = static_cast<std::int16_t>(sideRow);
    writeClipped(column, r, frame.vertical, frameAttr);
    writeClipped(static_cast<std::int16_t>(column + width - 1), r, frame.vertical, frameAttr);
  }
  const auto bottomRow = static_cast<std::int16_t>(height < 2 ? row + 1 : row + height - 1);
  drawBorder(column, bottomRow, width, frame.bottomLeft, frame.horizontal, frame.bottomRight,
             frameAttr);
  clearWindowRows(column, row, width, height, 1, static_cast<std::int16_t>(height - 2), fillAttr);
  if (shadow != 0) drawShadow(column, row, width, height);
}

}  // namespace

void drawWindow(std::int16_t column, std::int16_t row, std::int16_t width, std::int16_t height,
                const std::string& title, std::int16_t frameAttr, std::int16_t fillAttr,
                std::int16_t frameStyle, std::int16_t shadow) {
  runInLibraryTrap([&] {
    drawFramedWindow(column, row, width, height, title, frameAttr, fillAttr, frameStyle, shadow);
  });
}

void clearWindowRows(std::int16_t column, std::int16_t row, std::int16_t width,
                     std::int16_t /*height*/, std::int16_t first, std::int16_t last,
                     std::int16_t attribute) {
  runInLibraryTrap([&] {
    const std::string blanks(static_cast<std::size_t>(std::max(0, width - 2)), ' ');
    const int top = std::max(row + first, 1), bottom = std::min(row + last, int{kScreenRows});
    for (int r = top; r <= bottom; ++r) {
      writeClipped(static_cast<std::int16_t>(column + 1), static_cast<std::int16_t>(r), blanks,
                   attribute);
    }
  });
}
