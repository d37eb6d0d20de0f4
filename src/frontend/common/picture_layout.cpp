#include "frontend/common/picture_layout.h"

#include <algorithm>
#include <cmath>

namespace frontend {
namespace {

PictureRect centred(int outputWidth, int outputHeight, int width, int height) {
  return {(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

// The largest 4:3 area the output holds.
PictureRect largestFourToThree(int outputWidth, int outputHeight) {
  const int width = std::min(outputWidth, outputHeight * 4 / 3);
  return centred(outputWidth, outputHeight, width, width * 3 / 4);
}

PicturePlan squareDots(int outputWidth, int outputHeight, int imageWidth, int imageHeight) {
  const int scale = std::min(outputWidth / imageWidth, outputHeight / imageHeight);
  if (scale < 1) return {largestFourToThree(outputWidth, outputHeight)};
  return {centred(outputWidth, outputHeight, imageWidth * scale, imageHeight * scale)};
}

PicturePlan sharp(int outputWidth, int outputHeight) {
  return {largestFourToThree(outputWidth, outputHeight), true};
}

PicturePlan whole(int outputWidth, int outputHeight, int imageWidth, int imageHeight) {
  // How much higher than wide a dot must be for 4:3.
  const double tallness = imageWidth * 3.0 / 4.0 / imageHeight;
  const int across = std::max(outputWidth / imageWidth, 1);
  const int fitDown = std::max(outputHeight / imageHeight, 1);
  const int down = std::clamp(static_cast<int>(std::lround(across * tallness)), 1, fitDown);
  return {centred(outputWidth, outputHeight, imageWidth * across, imageHeight * down)};
}

}  // namespace

PicturePlan planPicture(int outputWidth, int outputHeight, int imageWidth, int imageHeight,
                        WindowScaling scaling) {
  imageWidth = std::max(imageWidth, 4);
  imageHeight = std::max(imageHeight, 3);
  if (imageWidth * 3 == imageHeight * 4) {
    return squareDots(outputWidth, outputHeight, imageWidth, imageHeight);
  }
  return scaling == WindowScaling::sharp
             ? sharp(outputWidth, outputHeight)
             : whole(outputWidth, outputHeight, imageWidth, imageHeight);
}

}  // namespace frontend
