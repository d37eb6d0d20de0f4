#pragma once
// A ring-selection screen run in-process in mode 12 under its family's palette, as
// the main loop runs it, with helpers for the keys typed and the rows read.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/KORVAN.h"
#include "program_run.h"

namespace testing_support {

// Screen pixel = viewport point + the corner of the family's viewport.
struct ScreenFamily {
  std::size_t palette;
  int viewportX, viewportY;
};
inline constexpr ScreenFamily kResistorFamily = {resistorPalette, 90, 50};
inline constexpr ScreenFamily kCapacitorFamily = {capacitorPalette, 30, 50};

struct ScreenRun : ProgramRun {
  ScreenRun(void (*screen)(), const std::vector<std::string>& keys, ScreenFamily family)
      : family(family) {
    initColourTables();
    display::enterMode(12);
    display::loadPalette(colourPalettes, family.palette);
    type(keys);
    stop = run(screen);
  }
  int viewportPixel(int x, int y) const {
    return pixel(x + family.viewportX, y + family.viewportY);
  }
  ScreenFamily family;
  Stop stop;
};

// Keys as runs of one key: {{keyUp(), 4}, {kSpace, 1}} types cursor up four times, then space.
inline std::vector<std::string> keys(std::initializer_list<std::pair<std::string, int>> runs) {
  std::vector<std::string> out;
  for (const auto& [key, count] : runs) out.insert(out.end(), static_cast<std::size_t>(count), key);
  return out;
}

inline std::string blanks(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

}  // namespace testing_support
