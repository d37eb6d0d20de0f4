#include "screens/capacitor_drawing.h"

#include "core/tables/colour_tables.h"
#include "display/display.h"
#include "screens/screen_drawings.h"

void beginCapacitorScreen() {
  display::clearScreen();
  display::setViewport(kCapacitorViewport.x1, kCapacitorViewport.y1, kCapacitorViewport.x2,
                       kCapacitorViewport.y2);
}

void drawTubularSideView(std::int16_t left, std::int16_t right, std::int16_t firstBorder,
                         std::int16_t lastBorder) {
  constexpr int c = kOutlineColour;
  const int loops[] = {left + 30, right - 30};
  display::drawLine(left, 30, right, 100, c, display::LineShape::box);
  for (const int x : loops) display::drawCircle(x, 25, 10, c, 0.0F, kCapPi);
  for (const int x : loops) display::drawCircle(x, 105, 10, c, kCapPi, 0.0F);
  for (const int x : loops) {
    display::drawLine(x - 10, 35, x - 10, 95, c);
    display::drawLine(x + 10, 35, x + 10, 95, c);
  }
  for (const int x : loops) display::drawLine(x, 115, x, 140, c);
  for (int x = firstBorder; x <= lastBorder; x += 28) display::drawLine(x, 30, x, 100, c);
}
