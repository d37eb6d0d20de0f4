// NTC thermistor disc with four bands: B and C digits, D multiplier, T tolerance.
#include <array>

#include "core/tables/colour_tables.h"
#include "display/display.h"
#include "screens/resistor_drawing.h"
#include "screens/ring_steps.h"
#include "screens/screen_drawings.h"
#include "screens/screen_text.h"
#include "screens/screens.h"

namespace {

// The multiplier includes "gold" and "silber"; the tolerance runs through all five
// entries; band T is the right cap of the disc.
// clang-format off
constexpr std::array<Ring, 4> kRings = {{
    {.display = showFirstDigitRing,          .fill = {182, 60}, .first = 1, .lowest = 1, .highest = 10, .after = takeTens},
    {.display = showSecondDigitRing,         .fill = {212, 60}, .first = 1, .lowest = 1, .highest = 10, .after = takeNumber},
    {.display = showMultiplierAndResistance, .fill = {242, 60}, .first = 1, .lowest = 1, .highest = 9},
    {.display = showToleranceRing,           .fill = {272, 60}, .first = 1, .lowest = 1, .highest = 5},
}};
// clang-format on

// The disc spans x 150 to 300; four vertical borders cut it into five zones, the
// outer ones ending on the circle at y 15 and 135, the inner ones at 2 and 148.
void drawNtcDisc() {
  constexpr int c = kOutlineColour;
  display::drawCircle(225, 75, 75, c);
  for (const int x : {180, 270}) display::drawLine(x, 15, x, 135, c);
  for (const int x : {210, 240}) display::drawLine(x, 2, x, 148, c);
  display::drawLine(140, 75, 180, 75, c);
}

}  // namespace

void drawNtcResistorScreen() {
  beginResistorScreen();
  drawNtcDisc();
  writeHeadings({15, 28, "FARBCODE NTC WIDERSTÄNDE", 15, 36, "B   C   D   T"});
  writeResistorLabels("BCDT", 18);
}

void ntcResistorScreen() {
  drawNtcResistorScreen();
  runRingLoop(kRings);
}
