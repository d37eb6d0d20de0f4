#pragma once
// Where the emulated screen goes in the window, kept at the monitor's 4:3 shape and
// centred. A scan-out with square dots at 4:3 (640x480) is scaled by whole numbers
// while it fits. Text mode (720x400, whose dots are 1.35 times as high as wide) has
// two ways: `sharp` fills the largest 4:3 area, each dot keeping its share of the
// area (the same as magnifying by whole numbers first and then smoothly by area to
// the rest), so every text row is as high as the next within a pixel and every line
// weighs the same; `whole` scales by whole numbers in each direction only, rows
// exactly equal, the shape as near 4:3 as they allow, bars around.
namespace frontend {

enum class WindowScaling { sharp, whole };

struct PictureRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PictureRect&) const = default;
};

struct PicturePlan {
  PictureRect rect;
  bool byArea = false;  // scaled by area (sharp), else by repeating dots
  bool operator==(const PicturePlan&) const = default;
};

PicturePlan planPicture(int outputWidth, int outputHeight, int imageWidth, int imageHeight,
                        WindowScaling scaling);

}  // namespace frontend
