#include "display/raster.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace display {
namespace {

bool styleBitSet(std::uint16_t style, std::int64_t index) {
  return (style & (0x8000u >> (index % 16))) != 0;
}

// Steps along the major axis whose pixel lies within [low, high] on that axis.
struct StepRange {
  std::int64_t first, last;
};
StepRange stepsWithin(std::int64_t start, int direction, std::int64_t steps, std::int64_t low,
                      std::int64_t high) {
  // Position after step i: start + direction * i.
  std::int64_t first = direction > 0 ? low - start : start - high;
  std::int64_t last = direction > 0 ? high - start : start - low;
  return {std::max<std::int64_t>(first, 0), std::min(last, steps)};
}

}  // namespace

void rasterLine(const PlaneView& view, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                std::int64_t y2, std::uint8_t colour, std::uint16_t style) {
  const PlaneView plane = clippedToPlane(view);
  if (plane.clip.empty()) return;
  const std::int64_t dx = std::abs(x2 - x1);
  const std::int64_t dy = std::abs(y2 - y1);
  const int sx = x2 >= x1 ? 1 : -1;
  const int sy = y2 >= y1 ? 1 : -1;
  const bool xMajor = dx >= dy;
  const std::int64_t steps = xMajor ? dx : dy;
  const std::int64_t minor = xMajor ? dy : dx;
  // Only the steps whose major coordinate lies inside the clip can show.
  const StepRange range = xMajor ? stepsWithin(x1, sx, steps, plane.clip.x1, plane.clip.x2)
                                 : stepsWithin(y1, sy, steps, plane.clip.y1, plane.clip.y2);
  for (std::int64_t i = range.first; i <= range.last; ++i) {
    if (!styleBitSet(style, i)) continue;
    // The minor offset is i * minor / steps rounded to the nearest pixel.
    const std::int64_t offset = steps == 0 ? 0 : (2 * i * minor + steps) / (2 * steps);
    const std::int64_t x = xMajor ? x1 + sx * i : x1 + sx * offset;
    const std::int64_t y = xMajor ? y1 + sy * offset : y1 + sy * i;
    if (plane.clip.contains(x, y)) plane.at(static_cast<int>(x), static_cast<int>(y)) = colour;
  }
}

void rasterBox(const PlaneView& plane, std::int64_t x1, std::int64_t y1, std::int64_t x2,
               std::int64_t y2, std::uint8_t colour, std::uint16_t style) {
  rasterLine(plane, x1, y1, x2, y1, colour, style);
  rasterLine(plane, x1, y2, x2, y2, colour, style);
  rasterLine(plane, x1, y1, x1, y2, colour, style);
  rasterLine(plane, x2, y1, x2, y2, colour, style);
}

void rasterFilledBox(const PlaneView& view, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                     std::int64_t y2, std::uint8_t colour) {
  const PlaneView plane = clippedToPlane(view);
  const std::int64_t left = std::max<std::int64_t>(std::min(x1, x2), plane.clip.x1);
  const std::int64_t right = std::min<std::int64_t>(std::max(x1, x2), plane.clip.x2);
  const std::int64_t top = std::max<std::int64_t>(std::min(y1, y2), plane.clip.y1);
  const std::int64_t bottom = std::min<std::int64_t>(std::max(y1, y2), plane.clip.y2);
  if (left > right) return;
  for (std::int64_t y = top; y <= bottom; ++y) {
    std::memset(plane.row(static_cast<int>(y)) + left, colour,
                static_cast<std::size_t>(right - left + 1));
  }
}

}  // namespace display
