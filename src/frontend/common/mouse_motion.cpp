#include "frontend/common/mouse_motion.h"

#include <cmath>

namespace frontend {
namespace {

int wholePart(double& value) {
  const double whole = std::trunc(value);
  value -= whole;
  return static_cast<int>(whole);
}

}  // namespace

Mickeys MouseMotion::mickeysFor(double dx, double dy, double pixelsPerDotX, double pixelsPerDotY,
                                int ratioX, int ratioY) {
  if (pixelsPerDotX <= 0 || pixelsPerDotY <= 0) return {};
  remainderX_ += dx / pixelsPerDotX * ratioX / 8.0;
  remainderY_ += dy / pixelsPerDotY * ratioY / 8.0;
  return {wholePart(remainderX_), wholePart(remainderY_)};
}

}  // namespace frontend
