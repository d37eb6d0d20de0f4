#include "frontend/sdl/picture_layout.h"

#include <algorithm>

namespace frontend::sdl {

PictureRect pictureRect(int outputWidth, int outputHeight, int imageWidth) {
  const int baseWidth = std::max(imageWidth, 4);
  const int baseHeight = baseWidth * 3 / 4;
  const int scale = std::min(outputWidth / baseWidth, outputHeight / baseHeight);
  int width = baseWidth * scale;
  int height = baseHeight * scale;
  if (scale < 1) {
    width = std::min(outputWidth, outputHeight * 4 / 3);
    height = width * 3 / 4;
  }
  return {(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

}  // namespace frontend::sdl
