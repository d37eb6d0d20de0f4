#pragma once
// State of the emulated VGA: the mode in force, text pages, the pixel plane of the
// graphics modes (one palette index per pixel), the 16-entry palette of 6-bit
// levels, the text cursor and colours, the viewport, and a shadow of the text
// written in graphics mode so tests and the terminal can read it.
#include <array>
#include <cstdint>
#include <vector>

#include "pc/display_modes.h"

namespace pc {

// Packed colour: red + 256 * green + 65536 * blue, each a 6-bit level 0..63.
using PackedColour = std::uint32_t;
inline constexpr PackedColour packColour(int red, int green, int blue) {
  return static_cast<PackedColour>(red + 256 * green + 65536 * blue);
}
inline constexpr int redOf(PackedColour c) {
  return static_cast<int>(c & 0x3F);
}
inline constexpr int greenOf(PackedColour c) {
  return static_cast<int>((c >> 8) & 0x3F);
}
inline constexpr int blueOf(PackedColour c) {
  return static_cast<int>((c >> 16) & 0x3F);
}

// The standard 16 colours the adapter starts every mode with.
extern const std::array<PackedColour, 16> kDefaultPalette;

struct TextCursor {
  std::int16_t row = 1;  // 1-based
  std::int16_t column = 1;
  bool visible = true;
  std::uint8_t startLine = 13;  // scan lines of the 8x16 cell the cursor covers
  std::uint8_t stopLine = 14;
};

struct Viewport {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // inclusive screen pixels
};

struct TextColour {
  std::uint8_t foreground = 7;
  std::uint8_t background = 0;
  std::uint8_t border = 0;
};

struct Point {
  int x = 0, y = 0;
};

struct Vga {
  AdapterModel adapter;
  const DisplayMode* mode = nullptr;  // never null after construction
  int activePage = 0;
  int visiblePage = 0;
  std::vector<std::uint8_t> plane;  // graphics modes: width * height palette indices
  std::array<PackedColour, 16> palette = kDefaultPalette;
  TextColour colour;
  TextCursor cursor;
  Viewport viewport;
  Point lastPoint;                         // graphics position after the last drawing
  std::vector<std::uint8_t> graphicsText;  // graphics modes: columns * rows, 0 = no text
  bool functionKeyLine = false;
  std::uint64_t generation = 0;  // bumped on every change that can alter the picture

  int width() const { return mode->width; }
  int height() const { return mode->height; }
  bool isText() const { return mode->kind == ModeKind::text; }
  std::uint8_t& pixel(int x, int y) {
    return plane[static_cast<std::size_t>(y) * static_cast<std::size_t>(mode->width) +
                 static_cast<std::size_t>(x)];
  }
  std::uint8_t pixel(int x, int y) const {
    return plane[static_cast<std::size_t>(y) * static_cast<std::size_t>(mode->width) +
                 static_cast<std::size_t>(x)];
  }
  void touch() { ++generation; }
};

}  // namespace pc
