#include "pc/scanout.h"

#include <cstring>
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <utility>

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

// Cursor lines given for an 8-line cell (both below 8) are stretched to the 16-line
// cell, as the VGA BIOS does, so 7,7 stays a line at the bottom and 4,7 the lower half.
std::pair<int, int> cursorLinesInCell(int start, int stop) {
  if (start < 8 && stop < 8) return {start * 2, stop * 2 + 1};
  return {start, stop};
}

// The RGBA bytes of a colour as one 32-bit value, to store a pixel in one write.
std::uint32_t rgbaWord(PackedColour colour) {
  const std::uint8_t bytes[4] = {levelTo8Bit(redOf(colour)), levelTo8Bit(greenOf(colour)),
                                 levelTo8Bit(blueOf(colour)), 255};
  std::uint32_t word = 0;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

void storePixel(std::uint8_t* at, std::uint32_t rgba) {
  std::memcpy(at, &rgba, sizeof rgba);
}

// One character cell, 9 dots by 16 lines, from `first` in an image of `stride` bytes
// a row.
void drawCell(std::uint8_t* first, std::size_t stride, const Font& font, std::uint8_t ch,
              std::uint32_t fg, std::uint32_t bg, bool underline) {
  const bool lineGraphics = ch >= 0xC0 && ch <= 0xDF;  // the 9th dot repeats the 8th
  for (int y = 0; y < kCellHeight; ++y) {
    const bool underlined = underline && y == kCellHeight - 2;
    const std::uint8_t bits = underlined ? 0xFF : font.glyphRow(ch, y);
    std::uint8_t* out = first + static_cast<std::size_t>(y) * stride;
    for (int x = 0; x < 8; ++x) storePixel(out + x * 4, (bits & (0x80 >> x)) != 0 ? fg : bg);
    storePixel(out + 32, (underlined || (lineGraphics && (bits & 1) != 0)) ? fg : bg);
  }
}

void scanOutText(const Machine& m, RgbaImage& image, const ScanOutOptions& options) {
  const int columns = m.vga.mode->textColumns;
  const int rows = m.vga.mode->textRows;
  resize(image, columns * kCellWidth, rows * kCellHeight);
  const TextPageView page = m.shownTextPage();
  const bool mono = m.monochromeDisplay();
  std::uint32_t colours[16];
  for (std::size_t i = 0; i < 16; ++i) colours[i] = rgbaWord(kDefaultPalette[i]);
  const auto stride = static_cast<std::size_t>(image.width) * 4;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const std::uint8_t ch = page.character(row + 1, column + 1);
      const std::uint8_t attr = page.attribute(row + 1, column + 1);
      const CellColours cell = attributeColours(attr, mono);
      const bool hidden = (attr & 0x80) != 0 && !options.blinkPhaseOn;
      const std::uint32_t bg = colours[cell.background];
      const std::uint32_t fg = hidden ? bg : colours[cell.foreground];
      std::uint8_t* first = image.bytes.data() +
                            static_cast<std::size_t>(row * kCellHeight) * stride +
                            static_cast<std::size_t>(column * kCellWidth) * 4;
      drawCell(first, stride, m.font(), ch, fg, bg, cell.underline && !hidden);
    }
  }
  const TextCursor& cursor = m.vga.cursor;
  const auto [startLine, stopLine] = cursorLinesInCell(cursor.startLine, cursor.stopLine);
  if (cursor.visible && options.cursorPhaseOn && cursor.row >= 1 && cursor.row <= rows &&
      cursor.column >= 1 && cursor.column <= columns && startLine <= stopLine) {
    const std::uint8_t attr = page.attribute(cursor.row, cursor.column);
    const PackedColour fg =
        kDefaultPalette[static_cast<std::size_t>(attributeColours(attr, mono).foreground)];
    for (int y = startLine; y <= stopLine && y < kCellHeight; ++y) {
      for (int x = 0; x < 8; ++x) {
        putPixel(image, (cursor.column - 1) * kCellWidth + x, (cursor.row - 1) * kCellHeight + y,
                 fg);
      }
    }
  }
}

using ColourBytes = std::uint8_t[16][4];  // R, G, B, A of each palette entry

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define FARBCODE_SCANOUT_SSSE3 1
// Sixteen pixels at a time: one byte shuffle per channel looks up sixteen palette
// entries at once, then the channels are interleaved to RGBA. Returns the pixels done.
__attribute__((target("ssse3"))) std::size_t scanOutSsse3(const std::uint8_t* src,
                                                          std::uint8_t* dst, std::size_t count,
                                                          const ColourBytes& colour) {
  alignas(16) std::uint8_t channel[4][16];
  for (int i = 0; i < 16; ++i) {
    for (int c = 0; c < 4; ++c) channel[c][i] = colour[i][c];
  }
  const auto table = [&](int c) {
    return _mm_load_si128(reinterpret_cast<const __m128i*>(channel[c]));
  };
  const __m128i red = table(0), green = table(1), blue = table(2), alpha = table(3);
  const __m128i lowNibble = _mm_set1_epi8(15);
  std::size_t i = 0;
  for (; i + 16 <= count; i += 16) {
    const __m128i index =
        _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i)), lowNibble);
    const __m128i r = _mm_shuffle_epi8(red, index), g = _mm_shuffle_epi8(green, index);
    const __m128i b = _mm_shuffle_epi8(blue, index), a = _mm_shuffle_epi8(alpha, index);
    const __m128i rgLow = _mm_unpacklo_epi8(r, g), rgHigh = _mm_unpackhi_epi8(r, g);
    const __m128i baLow = _mm_unpacklo_epi8(b, a), baHigh = _mm_unpackhi_epi8(b, a);
    __m128i* out = reinterpret_cast<__m128i*>(dst + i * 4);
    _mm_storeu_si128(out, _mm_unpacklo_epi16(rgLow, baLow));
    _mm_storeu_si128(out + 1, _mm_unpackhi_epi16(rgLow, baLow));
    _mm_storeu_si128(out + 2, _mm_unpacklo_epi16(rgHigh, baHigh));
    _mm_storeu_si128(out + 3, _mm_unpackhi_epi16(rgHigh, baHigh));
  }
  return i;
}
#endif

// Two pixels at a time through a table of the RGBA bytes of every pair of entries.
void scanOutPairs(const std::uint8_t* src, std::uint8_t* dst, std::size_t from, std::size_t count,
                  const ColourBytes& colour) {
  std::uint64_t pair[256];
  for (int i = 0; i < 256; ++i) {
    std::uint8_t bytes[8];
    std::memcpy(bytes, colour[i & 15], 4);
    std::memcpy(bytes + 4, colour[i >> 4], 4);
    std::memcpy(&pair[i], bytes, 8);
  }
  std::size_t i = from;
  for (; i + 2 <= count; i += 2) {
    const unsigned index = (src[i] & 15u) | ((src[i + 1] & 15u) << 4);
    std::memcpy(dst + i * 4, &pair[index], 8);
  }
  if (i < count) std::memcpy(dst + i * 4, colour[src[i] & 15], 4);
}

void scanOutGraphics(const Machine& m, RgbaImage& image) {
  const int width = m.vga.width();
  const int height = m.vga.height();
  resize(image, width, height);
  ColourBytes colour;
  for (int i = 0; i < 16; ++i) {
    const PackedColour c = m.vga.palette[static_cast<std::size_t>(i)];
    colour[i][0] = levelTo8Bit(redOf(c));
    colour[i][1] = levelTo8Bit(greenOf(c));
    colour[i][2] = levelTo8Bit(blueOf(c));
    colour[i][3] = 255;
  }
  const std::uint8_t* src = m.vga.plane.data();
  std::uint8_t* dst = image.bytes.data();
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  std::size_t done = 0;
#ifdef FARBCODE_SCANOUT_SSSE3
  static const bool hasSsse3 = __builtin_cpu_supports("ssse3");
  if (hasSsse3) done = scanOutSsse3(src, dst, count, colour);
#endif
  scanOutPairs(src, dst, done, count, colour);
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
        ch = m.shownTextPage().character(row + 1, column + 1);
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
