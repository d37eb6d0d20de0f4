#pragma once
// A ring-selection screen run in-process in mode 12 under its family's palette, as
// the main loop runs it, with helpers for the keys typed and the rows read.
#include <cstddef>
#include <functional>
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
  int viewportWidth, viewportHeight;  // largest viewport coordinates
};
inline constexpr ScreenFamily kResistorFamily = {resistorPalette, 90, 50, 450, 150};
inline constexpr ScreenFamily kCapacitorFamily = {capacitorPalette, 30, 50, 550, 150};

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
  // Row r from column c on (both 1-based), counting characters, not UTF-8 bytes.
  std::string from(int r, int c) const {
    const std::string text = row(r);
    std::size_t i = 0;
    for (int column = 1; column < c && i < text.size(); ++column) {
      do ++i;
      while (i < text.size() && (text[i] & 0xC0) == 0x80);
    }
    return text.substr(i);
  }
  ScreenFamily family;
  Stop stop;
};

// The region of a ring: every pixel that must take the ring's colour, and every
// pixel a fill of the ring may change at all (viewport coordinates).
struct RingArea {
  std::function<bool(int, int)> filled;
  std::function<bool(int, int)> mayChange;
};

// Viewport pixels that break a repaint of the ring between two runs: in the filled
// part not `firstColour` before and `nextColour` after (outline pixels there, such as
// a pointer's dashes, must stay as they are), or outside the area changed at all.
inline int wrongFillPixels(const ScreenRun& before, const ScreenRun& after, const RingArea& area,
                           int firstColour, int nextColour) {
  int wrong = 0;
  for (int y = 0; y <= before.family.viewportHeight; ++y) {
    for (int x = 0; x <= before.family.viewportWidth; ++x) {
      const int was = before.viewportPixel(x, y), is = after.viewportPixel(x, y);
      if (area.filled(x, y) && was != 15) {
        wrong += (was != firstColour || is != nextColour) ? 1 : 0;
      } else if (!area.mayChange(x, y)) {
        wrong += was != is ? 1 : 0;
      }
    }
  }
  return wrong;
}

struct ResistorScreenRun : ScreenRun {
  ResistorScreenRun(void (*screen)(), const std::vector<std::string>& keys)
      : ScreenRun(screen, keys, kResistorFamily) {}
};
struct CapacitorScreenRun : ScreenRun {
  CapacitorScreenRun(void (*screen)(), const std::vector<std::string>& keys)
      : ScreenRun(screen, keys, kCapacitorFamily) {}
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
