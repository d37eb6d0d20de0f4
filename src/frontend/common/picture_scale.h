#pragma once
// Scales an RGBA picture by area: each new pixel is the average of the old pixels it
// covers, in proportion. Whole-number enlargements come out as exact copies of each
// pixel; in a reduction a one-pixel line grows fainter but never vanishes.
#include "pc/scanout.h"

namespace frontend {

pc::RgbaImage scaledByArea(const pc::RgbaImage& image, int width, int height);

}  // namespace frontend
