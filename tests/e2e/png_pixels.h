#pragma once
// Reads a PNG screenshot so tests can look at single pixels.
#include <cstdint>
#include <string>
#include <vector>

namespace e2e {

struct Rgb {
  int red = 0, green = 0, blue = 0;
  bool operator==(const Rgb&) const = default;
};

class PngPixels {
 public:
  // Throws std::runtime_error when the file is no readable PNG.
  explicit PngPixels(const std::string& path);
  int width() const { return width_; }
  int height() const { return height_; }
  Rgb at(int x, int y) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> rgba_;
};

// The 8-bit colour a 6-bit palette level shows as.
inline int eightBitLevel(int level) {
  return (level * 255 + 31) / 63;
}
// The 8-bit colour of a packed palette colour (red + 256 green + 65536 blue, 6-bit levels).
inline Rgb packedToRgb(std::int32_t packed) {
  return {eightBitLevel(packed & 0x3F), eightBitLevel((packed >> 8) & 0x3F),
          eightBitLevel((packed >> 16) & 0x3F)};
}

}  // namespace e2e
