#pragma once
// Lines and rectangles on a plain pixel plane, clipped to the view's rectangle.
// Coordinates are plane pixels, at most 2^24 away from the plane (the display layer
// passes 16-bit values plus the viewport offset).
#include <cstdint>

#include "display/plane_view.h"

namespace display {

// A Bresenham line with both ends drawn. `style` is a 16-bit pattern, bit 15 for the
// first pixel, repeating along the line; a clear bit leaves its pixel alone.
void rasterLine(const PlaneView& plane, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                std::int64_t y2, std::uint8_t colour, std::uint16_t style = 0xFFFF);

// Outline of the rectangle with corners (x1, y1) and (x2, y2), each side styled alone.
void rasterBox(const PlaneView& plane, std::int64_t x1, std::int64_t y1, std::int64_t x2,
               std::int64_t y2, std::uint8_t colour, std::uint16_t style = 0xFFFF);

// The rectangle with corners (x1, y1) and (x2, y2), filled.
void rasterFilledBox(const PlaneView& plane, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                     std::int64_t y2, std::uint8_t colour);

}  // namespace display
