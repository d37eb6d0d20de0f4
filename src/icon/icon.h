#pragma once
// farbcode's icon: a resistor with the rings of 4.7 kOhm (yellow, violet, red, gold)
// on a transparent square, as pixels at any size and as an SVG document. The window,
// the desktop's icon theme and the package all show these same shapes.
#include <array>
#include <string>

#include "pc/scanout.h"

namespace icon {

// The icon as a size x size RGBA image; every edge pixel is smoothed by coverage.
pc::RgbaImage drawIcon(int size);

// The same shapes as a scalable SVG document.
std::string iconSvg();

// The pixel sizes installed in the hicolor icon theme.
inline constexpr std::array<int, 8> kThemeSizes{16, 22, 24, 32, 48, 64, 128, 256};

}  // namespace icon
