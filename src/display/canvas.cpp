#include "display/canvas.h"

#include <limits>

#include "display/bound_machine.h"
#include "display/display.h"
#include "pc/interface/failure.h"

namespace display::canvas {
namespace {

void checkCoordinate(int v) {
  if (v < std::numeric_limits<std::int16_t>::min() ||
      v > std::numeric_limits<std::int16_t>::max()) {
    throw pc::Failure(pc::kIllegalFunctionCall);
  }
}

}  // namespace

PlaneView graphicsPlane() {
  pc::Vga& vga = machine().vga;
  if (vga.isText()) throw pc::Failure(pc::kIllegalFunctionCall);
  const pc::Viewport& v = vga.viewport;
  return clippedToPlane(
      PlaneView{vga.plane.data(), vga.width(), vga.height(), {v.x1, v.y1, v.x2, v.y2}});
}

std::int64_t screenX(int x) {
  checkCoordinate(x);
  return std::int64_t{x} + machine().vga.viewport.x1;
}

std::int64_t screenY(int y) {
  checkCoordinate(y);
  return std::int64_t{y} + machine().vga.viewport.y1;
}

std::uint8_t paletteIndex(int colour) {
  if (colour < 0 || colour > 15) throw pc::Failure(pc::kIllegalFunctionCall);
  return static_cast<std::uint8_t>(colour);
}

void finishDrawing(pc::Point lastPoint) {
  machine().vga.lastPoint = lastPoint;
  machine().vga.touch();
}

}  // namespace display::canvas
