#include "frontend/sdl/mouse_motion.h"

#include <SDL.h>

#include <cmath>

namespace frontend::sdl {
namespace {

int wholePart(double& value) {
  const double whole = std::trunc(value);
  value -= whole;
  return static_cast<int>(whole);
}

}  // namespace

Mickeys MouseMotion::mickeysFor(int dx, int dy, double pixelsPerDotX, double pixelsPerDotY,
                                int ratioX, int ratioY) {
  if (pixelsPerDotX <= 0 || pixelsPerDotY <= 0) return {};
  remainderX_ += dx / pixelsPerDotX * ratioX / 8.0;
  remainderY_ += dy / pixelsPerDotY * ratioY / 8.0;
  return {wholePart(remainderX_), wholePart(remainderY_)};
}

int buttonBit(int sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 1;
    case SDL_BUTTON_RIGHT:
      return 2;
    case SDL_BUTTON_MIDDLE:
      return 4;
    default:
      return 0;
  }
}

}  // namespace frontend::sdl
