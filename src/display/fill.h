#pragma once
// Scanline flood fill on a plain pixel plane: the algorithm behind display::floodFill,
// usable without a machine.
#include <cstddef>
#include <cstdint>

#include "display/plane_view.h"

namespace display {

// Fills the 4-connected region round (x, y) of pixels other than `border`, inside
// plane.clip, with `fill`; pixels of any other colour, `fill` included, belong to the
// region. Nothing happens when (x, y) lies outside the clip or has the border colour.
// Returns the number of pixels filled. Pixel values, `fill` and `border` must be
// below 0x80: the fill marks the pixels it has reached with that value while it runs.
std::size_t fillRegion(const PlaneView& plane, int x, int y, std::uint8_t fill,
                       std::uint8_t border);

}  // namespace display
