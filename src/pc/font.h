#pragma once
// The adapter's character generator: 256 glyphs of 8x16 pixels in code page 437 order.
#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace pc {

struct Font {
  static constexpr int kWidth = 8;
  static constexpr int kHeight = 16;
  std::array<std::uint8_t, 256 * kHeight> rows{};  // glyph g, row r at g * 16 + r; bit 7 = left

  std::uint8_t glyphRow(std::uint8_t glyph, int row) const {
    return rows[static_cast<std::size_t>(glyph) * kHeight + static_cast<std::size_t>(row)];
  }
};

class FontError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Parses a PSF (version 1 or 2) font with at least 256 glyphs of 8x16 pixels.
Font parsePsfFont(std::span<const std::uint8_t> bytes);
// The font compiled into the program.
const Font& builtinFont();

}  // namespace pc
