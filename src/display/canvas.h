#pragma once
// What the drawing operations share: the machine's graphics plane clipped to the
// viewport, and the checks of their arguments.
#include <cstdint>

#include "display/plane_view.h"
#include "pc/vga.h"

namespace display::canvas {

// The graphics plane with the viewport as clip rectangle. Drawing needs a graphics
// mode: in a text mode this throws pc::Failure(5).
PlaneView graphicsPlane();

// Screen pixel of a viewport coordinate; throws pc::Failure(5) for a coordinate
// outside the 16-bit range the program's numbers have.
std::int64_t screenX(int x);
std::int64_t screenY(int y);

// A palette index 0..15; pc::Failure(5) for anything else.
std::uint8_t paletteIndex(int colour);

// Records the last point used (viewport coordinates) and tells frontends to redraw.
void finishDrawing(pc::Point lastPoint);

}  // namespace display::canvas
