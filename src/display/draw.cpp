// Viewport, lines, rectangles, flood fill and pixel reads of the graphics modes.
// Coordinates are relative to the viewport and drawing is clipped to it; in a text
// mode every drawing operation fails with pc::Failure(5), as on the original adapter.
#include <algorithm>

#include "display/bound_machine.h"
#include "display/canvas.h"
#include "display/display.h"
#include "display/fill.h"
#include "display/raster.h"
#include "pc/interface/failure.h"

namespace display {

void setViewport(int x1, int y1, int x2, int y2) {
  pc::Vga& vga = machine().vga;
  if (vga.isText()) throw pc::Failure(pc::kIllegalFunctionCall);
  // The corners may come in any order; sorting them gives x1 <= x2 and y1 <= y2, both ends
  // inclusive. The checks come before the stores, so a rejected rectangle leaves the old viewport
  // in force.
  const pc::Viewport v{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  if (v.x1 < 0 || v.y1 < 0 || v.x2 >= vga.width() || v.y2 >= vga.height()) {
    throw pc::Failure(pc::kIllegalFunctionCall);
  }
  vga.viewport = v;
  // The last point is kept relative to the viewport: for columns 100 to 299 its x is 99, not 199.
  vga.lastPoint = pc::Point{(v.x2 - v.x1) / 2, (v.y2 - v.y1) / 2};
}

void resetViewport() {
  pc::Vga& vga = machine().vga;
  vga.viewport = pc::Viewport{0, 0, vga.width() - 1, vga.height() - 1};
  vga.lastPoint = pc::Point{vga.width() / 2, vga.height() / 2};
}

void drawLine(int x1, int y1, int x2, int y2, int colour, LineShape shape, std::uint16_t style) {
  const PlaneView plane = canvas::graphicsPlane();
  const std::uint8_t c = canvas::paletteIndex(colour);
  // Screen positions are held in 64 bits and may lie far outside the plane; clipping is left to
  // the raster functions.
  const std::int64_t sx1 = canvas::screenX(x1), sy1 = canvas::screenY(y1);
  const std::int64_t sx2 = canvas::screenX(x2), sy2 = canvas::screenY(y2);
  switch (shape) {
    case LineShape::line:
      rasterLine(plane, sx1, sy1, sx2, sy2, c, style);
      break;
    case LineShape::box:
      rasterBox(plane, sx1, sy1, sx2, sy2, c, style);
      break;
    case LineShape::filledBox:
      // The style has no effect on a filled box.
      rasterFilledBox(plane, sx1, sy1, sx2, sy2, c);
      break;
  }
  // Passes the end point in viewport coordinates, not sx2 and sy2, the same form in which
  // drawLineTo reads lastPoint back and drawLine converts it.
  canvas::finishDrawing(pc::Point{x2, y2});
}

void drawLineTo(int x2, int y2, int colour, LineShape shape, std::uint16_t style) {
  const pc::Point from = machine().vga.lastPoint;
  drawLine(from.x, from.y, x2, y2, colour, shape, style);
}

void floodFill(int x, int y, int fillColour, int borderColour) {
  const PlaneView plane = canvas::graphicsPlane();
  const std::uint8_t fill = canvas::paletteIndex(fillColour);
  const std::uint8_t border = canvas::paletteIndex(borderColour);
  const std::int64_t sx = canvas::screenX(x), sy = canvas::screenY(y);
  // Being inside the clip also makes the narrowing to int lossless. A start outside paints nothing
  // but still reaches finishDrawing.
  if (plane.clip.contains(sx, sy)) {
    fillRegion(plane, static_cast<int>(sx), static_cast<int>(sy), fill, border);
  }
  canvas::finishDrawing(pc::Point{x, y});
}

// Bounded by the plane, not the clip: with the viewport at (100, 50), point (-10, 0) reads screen
// pixel (90, 50). Reading does not call finishDrawing.
int pointColour(int x, int y) {
  const PlaneView plane = canvas::graphicsPlane();
  const std::int64_t sx = canvas::screenX(x), sy = canvas::screenY(y);
  if (sx < 0 || sy < 0 || sx >= plane.width || sy >= plane.height) return 0;
  return plane.at(static_cast<int>(sx), static_cast<int>(sy));
}

}  // namespace display
