#pragma once
// Where the emulated screen goes in the window: kept at the monitor's 4:3 shape,
// scaled by whole numbers while it fits, centred.
namespace frontend::sdl {

struct PictureRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PictureRect&) const = default;
};

// The 4:3 picture of a scan-out `imageWidth` dots wide (640 in 640x480, 720 in text
// mode) in an output of the given size: the largest whole multiple of imageWidth x
// (imageWidth * 3/4) that fits; in an output smaller than one, the largest 4:3 fit.
PictureRect pictureRect(int outputWidth, int outputHeight, int imageWidth);

}  // namespace frontend::sdl
