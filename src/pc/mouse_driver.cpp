#include "pc/mouse_driver.h"

#include <algorithm>
#include <cstdint>

namespace pc {

void MouseDriver::setPosition(int x, int y) {
  x_ = std::clamp(x, 0, width_ - 1);
  y_ = std::clamp(y, 0, height_ - 1);
}

void MouseDriver::setVirtualScreen(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  setPosition(x_, y_);
}

void MouseDriver::move(int mickeysX, int mickeysY) {
  // 64-bit sums: any motion a device reports moves at most across the whole screen.
  const std::int64_t sumX = remainderX_ + std::int64_t{mickeysX} * 8;
  const std::int64_t sumY = remainderY_ + std::int64_t{mickeysY} * 8;
  const std::int64_t pixelsX = sumX / ratioX_;
  const std::int64_t pixelsY = sumY / ratioY_;
  remainderX_ = static_cast<int>(sumX - pixelsX * ratioX_);
  remainderY_ = static_cast<int>(sumY - pixelsY * ratioY_);
  setPosition(static_cast<int>(std::clamp<std::int64_t>(x_ + pixelsX, -1, width_)),
              static_cast<int>(std::clamp<std::int64_t>(y_ + pixelsY, -1, height_)));
}

void MouseDriver::serve(const Registers& in, Registers& out) {
  out = in;
  switch (in.ax) {
    case 0x0000:  // reset: driver present, two buttons, pointer to the centre
      ratioX_ = 8;
      ratioY_ = 16;
      remainderX_ = remainderY_ = 0;
      setPosition(width_ / 2, height_ / 2);
      out.ax = 0xFFFF;
      out.bx = 2;
      break;
    case 0x0003:
      ++stateReads_;
      out.bx = buttons_;
      if (releaseAfterRead_) setButtons(0);
      out.cx = static_cast<std::uint16_t>(x_);
      out.dx = static_cast<std::uint16_t>(y_);
      break;
    case 0x0004:
      setPosition(static_cast<std::int16_t>(in.cx), static_cast<std::int16_t>(in.dx));
      break;
    case 0x000F:
      // A ratio of 0 would divide by zero; the driver keeps at least 1.
      ratioX_ = std::max<int>(1, static_cast<std::int16_t>(in.cx));
      ratioY_ = std::max<int>(1, static_cast<std::int16_t>(in.dx));
      break;
    default:
      break;
  }
}

}  // namespace pc
