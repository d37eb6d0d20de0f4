#include "pc/scanout.h"

#include "pc/machine.h"

namespace pc {
namespace {

constexpr int kCellWidth = 9;  // the VGA shows text cells 9 dots wide
constexpr int kCellHeight = 16;

void putPixel(RgbaImage& image, int x, int y, PackedColour colour) {
  std::uint8_t* p =
      &image.bytes[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                    static_cast<std::size_t>(x)) *
                   4];
  p[0] = levelTo8Bit(redOf(colour));
  p[1] = levelTo8Bit(greenOf(colour));
  p[2] = levelTo8Bit(blueOf(colour));
  p[3] = 255;
}

void resize(RgbaImage& image, int width, int height) {
  if (image.width != width || image.height != height) {
    image.width = width;
    image.height = height;
    image.bytes.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
  }
}

void scanOutText(const Machine& m, RgbaImage& image, const ScanOutOptions& options) {
  const int columns = m.vga.mode->textColumns;
  const int rows = m.vga.mode->textRows;
  resize(image, columns * kCellWidth, rows * kCellHeight);
  const std::uint16_t segment = m.textSegment();
  const std::uint16_t base = Machine::pageOffset(m.vga.visiblePage);
  const bool mono = m.monochromeDisplay();
  const Font& font = m.font();
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const auto offset = static_cast<std::uint16_t>(base + row * columns * 2 + column * 2);
      const std::uint8_t ch = m.memory.read8(segment, offset);
      const std::uint8_t attr = m.memory.read8(segment, static_cast<std::uint16_t>(offset + 1));
      const CellColours colours = attributeColours(attr, mono);
      const bool hidden = (attr & 0x80) != 0 && !options.blinkPhaseOn;
      const PackedColour fg = kDefaultPalette[static_cast<std::size_t>(colours.foreground)];
      const PackedColour bg = kDefaultPalette[static_cast<std::size_t>(colours.background)];
      const bool lineGraphics = ch >= 0xC0 && ch <= 0xDF;  // the 9th dot repeats the 8th
      for (int y = 0; y < kCellHeight; ++y) {
        std::uint8_t bits = hidden ? 0 : font.glyphRow(ch, y);
        if (colours.underline && y == kCellHeight - 2 && !hidden) bits = 0xFF;
        for (int x = 0; x < kCellWidth; ++x) {
          bool on = x < 8 ? (bits & (0x80 >> x)) != 0 : (lineGraphics && (bits & 1) != 0);
          if (colours.underline && y == kCellHeight - 2 && !hidden) on = true;
          putPixel(image, column * kCellWidth + x, row * kCellHeight + y, on ? fg : bg);
        }
      }
    }
  }
  const TextCursor& cursor = m.vga.cursor;
  if (cursor.visible && options.cursorPhaseOn && cursor.row >= 1 && cursor.row <= rows &&
      cursor.column >= 1 && cursor.column <= columns && cursor.startLine <= cursor.stopLine) {
    const auto offset = static_cast<std::uint16_t>(base + (cursor.row - 1) * columns * 2 +
                                                   (cursor.column - 1) * 2 + 1);
    const std::uint8_t attr = m.memory.read8(segment, offset);
    const PackedColour fg =
        kDefaultPalette[static_cast<std::size_t>(attributeColours(attr, mono).foreground)];
    for (int y = cursor.startLine; y <= cursor.stopLine && y < kCellHeight; ++y) {
      for (int x = 0; x < 8; ++x) {
        putPixel(image, (cursor.column - 1) * kCellWidth + x, (cursor.row - 1) * kCellHeight + y,
                 fg);
      }
    }
  }
}

void scanOutGraphics(const Machine& m, RgbaImage& image) {
  const int width = m.vga.width();
  const int height = m.vga.height();
  resize(image, width, height);
  // One RGBA value per palette entry, then a straight table lookup per pixel.
  std::uint8_t lookup[16][4];
  for (int i = 0; i < 16; ++i) {
    const PackedColour c = m.vga.palette[static_cast<std::size_t>(i)];
    lookup[i][0] = levelTo8Bit(redOf(c));
    lookup[i][1] = levelTo8Bit(greenOf(c));
    lookup[i][2] = levelTo8Bit(blueOf(c));
    lookup[i][3] = 255;
  }
  const std::uint8_t* src = m.vga.plane.data();
  std::uint8_t* dst = image.bytes.data();
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* c = lookup[src[i] & 15];
    dst[0] = c[0];
    dst[1] = c[1];
    dst[2] = c[2];
    dst[3] = c[3];
    dst += 4;
  }
}

}  // namespace

CellColours attributeColours(std::uint8_t attribute, bool monochrome) {
  if (!monochrome) return {attribute & 0x0F, (attribute >> 4) & 0x07, false};
  // Monochrome meaning: 70h reverse, 00h/08h invisible, x1h underline, bit 3 bright.
  const int fgBits = attribute & 0x07;
  const int bgBits = (attribute >> 4) & 0x07;
  const bool bright = (attribute & 0x08) != 0;
  if (bgBits == 7 && fgBits == 0) return {0, 7, false};
  if (fgBits == 0) return {0, 0, false};
  return {bright ? 15 : 7, 0, fgBits == 1};
}

void scanOut(const Machine& machine, RgbaImage& image, const ScanOutOptions& options) {
  if (machine.vga.isText()) {
    scanOutText(machine, image, options);
  } else {
    scanOutGraphics(machine, image);
  }
}

std::vector<std::string> visibleText(const Machine& m) {
  const int columns = m.vga.mode->textColumns;
  const int rows = m.vga.mode->textRows;
  std::vector<std::string> lines(static_cast<std::size_t>(rows),
                                 std::string(static_cast<std::size_t>(columns), ' '));
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      std::uint8_t ch = 0;
      if (m.vga.isText()) {
        const auto offset = static_cast<std::uint16_t>(Machine::pageOffset(m.vga.visiblePage) +
                                                       row * columns * 2 + column * 2);
        ch = m.memory.read8(m.textSegment(), offset);
      } else {
        ch = m.vga.graphicsText[static_cast<std::size_t>(row * columns + column)];
      }
      lines[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
          ch == 0 ? ' ' : static_cast<char>(ch);
    }
  }
  return lines;
}

}  // namespace pc
