#include "frontend/terminal/colour_match.h"

#include <array>
#include <limits>

namespace frontend::terminal {
namespace {

// The 16 colours in the terminal's order (black, red, green, yellow, blue, magenta,
// cyan, white, then the bright ones), with the values of the VGA's standard colours.
constexpr std::array<Rgb, 16> kAnsiColours = {{
    {0, 0, 0},
    {170, 0, 0},
    {0, 170, 0},
    {170, 85, 0},
    {0, 0, 170},
    {170, 0, 170},
    {0, 170, 170},
    {170, 170, 170},
    {85, 85, 85},
    {255, 85, 85},
    {85, 255, 85},
    {255, 255, 85},
    {85, 85, 255},
    {255, 85, 255},
    {85, 255, 255},
    {255, 255, 255},
}};

// The levels of the 6x6x6 colour cube in colours 16 to 231 of a 256-colour terminal.
constexpr std::array<int, 6> kCubeLevels = {0, 95, 135, 175, 215, 255};

int distance(Rgb a, Rgb b) {
  const int dr = a.red - b.red, dg = a.green - b.green, db = a.blue - b.blue;
  // Weighted by how strongly the eye sees each primary.
  return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

Rgb colour256(int index) {
  if (index < 232) {
    const int cube = index - 16;
    return {static_cast<std::uint8_t>(kCubeLevels[static_cast<std::size_t>(cube / 36)]),
            static_cast<std::uint8_t>(kCubeLevels[static_cast<std::size_t>(cube / 6 % 6)]),
            static_cast<std::uint8_t>(kCubeLevels[static_cast<std::size_t>(cube % 6)])};
  }
  const auto grey = static_cast<std::uint8_t>(8 + 10 * (index - 232));
  return {grey, grey, grey};
}

// Colours 0 to 15 of a 256-colour terminal follow the user's theme, so only the
// fixed colours 16 to 255 are candidates.
int nearest256(Rgb colour) {
  int best = 16, bestDistance = std::numeric_limits<int>::max();
  for (int index = 16; index < 256; ++index) {
    const int d = distance(colour, colour256(index));
    if (d < bestDistance) {
      best = index;
      bestDistance = d;
    }
  }
  return best;
}

int nearestAnsi(Rgb colour, int count) {
  int best = 0, bestDistance = std::numeric_limits<int>::max();
  for (int index = 0; index < count; ++index) {
    const int d = distance(colour, kAnsiColours[static_cast<std::size_t>(index)]);
    if (d < bestDistance) {
      best = index;
      bestDistance = d;
    }
  }
  return best;
}

}  // namespace

ColourDepth depthForColourCount(int colours) {
  if (colours >= 1 << 24) return ColourDepth::direct;
  if (colours >= 256) return ColourDepth::colours256;
  if (colours >= 16) return ColourDepth::colours16;
  if (colours >= 8) return ColourDepth::colours8;
  return ColourDepth::none;
}

int terminalColour(Rgb colour, ColourDepth depth) {
  switch (depth) {
    case ColourDepth::direct: {
      const int packed = colour.red << 16 | colour.green << 8 | colour.blue;
      // Direct-colour terminals take the numbers 0 to 7 as their theme's colours;
      // the darkest red stands in for black so that black stays black.
      return packed < 8 ? packed | 1 << 16 : packed;
    }
    case ColourDepth::colours256:
      return nearest256(colour);
    case ColourDepth::colours16:
      return nearestAnsi(colour, 16);
    case ColourDepth::colours8:
      return nearestAnsi(colour, 16) % 8;
    case ColourDepth::none:
      break;
  }
  return 0;
}

bool needsBold(Rgb colour, ColourDepth depth) {
  return depth == ColourDepth::colours8 && nearestAnsi(colour, 16) >= 8;
}

}  // namespace frontend::terminal
