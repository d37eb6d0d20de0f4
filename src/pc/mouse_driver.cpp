#include "pc/mouse_driver.h"

#include <algorithm>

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
  remainderX_ += mickeysX * 8;
  remainderY_ += mickeysY * 8;
  const int pixelsX = remainderX_ / ratioX_;
  const int pixelsY = remainderY_ / ratioY_;
  remainderX_ -= pixelsX * ratioX_;
  remainderY_ -= pixelsY * ratioY_;
  setPosition(x_ + pixelsX, y_ + pixelsY);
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
      out.bx = buttons_;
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
