#include "screens/ring_display.h"

#include "display/display.h"
#include "screens/screen_text.h"

const ColourEntry& paintRing(const ColourEntry& colour, std::int16_t row, std::int16_t x,
                             std::int16_t y) {
  display::floodFill(x, y, colour.paletteIndex, kOutlineColour);
  writeTextAt(row, kNameColumn, colour.name);
  return colour;
}
