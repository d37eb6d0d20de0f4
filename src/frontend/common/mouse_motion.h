#pragma once
// Host pointer motion as the mickeys a mouse would send: the emulated pointer moves
// over the emulated screen as far as the host pointer moved over its picture, at
// whatever mickey ratio the program set (the driver divides by it again).
namespace frontend {

struct Mickeys {
  int x = 0, y = 0;
};

class MouseMotion {
 public:
  // `dx`, `dy` in window pixels; `pixelsPerDotX/Y` how many window pixels one dot of
  // the driver's virtual screen covers; `ratioX/Y` mickeys per 8 dots (function 0Fh).
  Mickeys mickeysFor(double dx, double dy, double pixelsPerDotX, double pixelsPerDotY, int ratioX,
                     int ratioY);

 private:
  double remainderX_ = 0, remainderY_ = 0;  // motion not yet worth a whole mickey
};

}  // namespace frontend
