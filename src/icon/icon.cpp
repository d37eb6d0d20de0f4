#include "icon/icon.h"

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <vector>

namespace icon {
namespace {

// Shapes on a 64x64 grid, painted in order: leads, the body's outline, the body, rings.
constexpr double kGrid = 64.0;

struct Colour {
  std::uint8_t red, green, blue;
};

struct Box {
  double left, top, right, bottom;
  double radius;  // of the rounded corners, 0 for square ones
  Colour colour;

  bool contains(double x, double y) const {
    if (x < left || x >= right || y < top || y >= bottom) return false;
    // Inside the rectangle: only the four corner squares can lie outside the rounding.
    const double cx = x < left + radius ? left + radius : (x > right - radius ? right - radius : x);
    const double cy = y < top + radius ? top + radius : (y > bottom - radius ? bottom - radius : y);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
  }
};

constexpr Colour kLead{0x9E, 0x9E, 0x9E};
constexpr Colour kOutline{0x5C, 0x47, 0x26};
constexpr Colour kBody{0xE3, 0xC8, 0x91};

const std::vector<Box>& shapes() {
  static const std::vector<Box> all{
      {1, 30, 63, 34, 0, kLead},
      {10, 17, 54, 47, 7, kOutline},
      {11.5, 18.5, 52.5, 45.5, 5.5, kBody},
      {18, 18.5, 22, 45.5, 0, {0xF5, 0xD0, 0x00}},  // yellow: 4
      {25, 18.5, 29, 45.5, 0, {0x8E, 0x44, 0xAD}},  // violet: 7
      {32, 18.5, 36, 45.5, 0, {0xD8, 0x1E, 0x1E}},  // red: x 100
      {41, 18.5, 45, 45.5, 0, {0xB8, 0x86, 0x0B}},  // gold: 5 %
  };
  return all;
}

// The colour of the topmost shape at a point of the grid, or nothing.
const Colour* colourAt(double x, double y) {
  const Colour* top = nullptr;
  for (const Box& box : shapes()) {
    if (box.contains(x, y)) top = &box.colour;
  }
  return top;
}

// 8x8 samples per pixel: the alpha is the covered share, the colour their mean.
void paintPixel(std::uint8_t* rgba, int px, int py, double unitsPerPixel) {
  constexpr int kSamples = 8;
  int covered = 0;
  int red = 0, green = 0, blue = 0;
  for (int sy = 0; sy < kSamples; ++sy) {
    for (int sx = 0; sx < kSamples; ++sx) {
      const double x = (px + (sx + 0.5) / kSamples) * unitsPerPixel;
      const double y = (py + (sy + 0.5) / kSamples) * unitsPerPixel;
      const Colour* colour = colourAt(x, y);
      if (colour == nullptr) continue;
      ++covered;
      red += colour->red;
      green += colour->green;
      blue += colour->blue;
    }
  }
  if (covered == 0) return;
  rgba[0] = static_cast<std::uint8_t>(red / covered);
  rgba[1] = static_cast<std::uint8_t>(green / covered);
  rgba[2] = static_cast<std::uint8_t>(blue / covered);
  rgba[3] =
      static_cast<std::uint8_t>((covered * 255 + kSamples * kSamples / 2) / (kSamples * kSamples));
}

}  // namespace

pc::RgbaImage drawIcon(int size) {
  pc::RgbaImage image;
  image.width = size;
  image.height = size;
  image.bytes.assign(static_cast<std::size_t>(size) * size * 4, 0);
  const double unitsPerPixel = kGrid / size;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      paintPixel(&image.bytes[(static_cast<std::size_t>(y) * size + x) * 4], x, y, unitsPerPixel);
    }
  }
  return image;
}

std::string iconSvg() {
  std::ostringstream svg;
  svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" "
         "viewBox=\"0 0 64 64\">\n";
  for (const Box& box : shapes()) {
    char colour[8];
    std::snprintf(colour, sizeof colour, "#%02x%02x%02x", box.colour.red, box.colour.green,
                  box.colour.blue);
    svg << "  <rect x=\"" << box.left << "\" y=\"" << box.top << "\" width=\""
        << box.right - box.left << "\" height=\"" << box.bottom - box.top << '"';
    if (box.radius > 0) svg << " rx=\"" << box.radius << '"';
    svg << " fill=\"" << colour << "\"/>\n";
  }
  svg << "</svg>\n";
  return svg.str();
}

}  // namespace icon
