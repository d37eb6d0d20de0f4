#pragma once
// The mouse driver behind interrupt 33h: functions 0 (reset and status), 3 (position
// and buttons), 4 (set position) and 0Fh (mickeys per 8 pixels). Frontends feed it
// motion in mickeys and the button bits.
#include <cstdint>

#include "pc/interface/registers.h"

namespace pc {

class MouseDriver {
 public:
  // Position and buttons as function 3 reports them.
  int x() const { return x_; }
  int y() const { return y_; }
  std::uint16_t buttons() const { return buttons_; }
  int mickeysPerEightX() const { return ratioX_; }
  int mickeysPerEightY() const { return ratioY_; }

  // Motion from the pointing device, in mickeys; turned into pixels at the ratio.
  void move(int mickeysX, int mickeysY);
  void setButtons(std::uint16_t bits) {
    buttons_ = bits;
    releaseAfterRead_ = false;
  }
  // A press and a release: function 3 reports the buttons pressed once, then released.
  void click(std::uint16_t bits) {
    buttons_ = bits;
    releaseAfterRead_ = true;
  }
  // The virtual screen the position is clamped to (640x200 in text modes).
  void setVirtualScreen(int width, int height);
  int virtualWidth() const { return width_; }
  int virtualHeight() const { return height_; }
  // How often the program has read position and buttons (function 3): a frontend
  // sees from it whether the program takes mouse input.
  std::uint64_t stateReads() const { return stateReads_; }

  // Serves one interrupt 33h call: AX holds the function number.
  void serve(const Registers& in, Registers& out);

 private:
  void setPosition(int x, int y);

  int x_ = 320, y_ = 100;
  int width_ = 640, height_ = 200;
  int ratioX_ = 8, ratioY_ = 16;
  int remainderX_ = 0, remainderY_ = 0;  // mickeys not yet worth a whole pixel
  std::uint16_t buttons_ = 0;
  bool releaseAfterRead_ = false;
  std::uint64_t stateReads_ = 0;
};

}  // namespace pc
