#pragma once
// A ring-selection screen run in-process in mode 12 under its family's palette, as
// the main loop runs it, with helpers for the keys typed and the rows read.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/KORVAN.h"
#include "program_run.h"
#include "screens/screen_drawings.h"
#include "typed_keys.h"

namespace testing_support {

// Screen pixel = viewport point + the corner of the family's viewport.
struct ScreenFamily {
  std::size_t palette;
  ScreenViewport viewport;
  int viewportWidth() const { return viewport.x2 - viewport.x1; }  // largest x in it
  int viewportHeight() const { return viewport.y2 - viewport.y1; }
};
inline constexpr ScreenFamily kResistorFamily = {resistorPalette, kResistorViewport};
inline constexpr ScreenFamily kCapacitorFamily = {capacitorPalette, kCapacitorViewport};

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
    return pixel(x + family.viewport.x1, y + family.viewport.y1);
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
  for (int y = 0; y <= before.family.viewportHeight(); ++y) {
    for (int x = 0; x <= before.family.viewportWidth(); ++x) {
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

inline std::string blanks(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

}  // namespace testing_support
