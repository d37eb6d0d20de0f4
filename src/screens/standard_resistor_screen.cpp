// Resistor with four rings: B and C digits, D multiplier, T tolerance.
#include <array>

#include "screens/resistor_drawing.h"
#include "screens/ring_steps.h"
#include "screens/screen_drawings.h"
#include "screens/screen_text.h"
#include "screens/screens.h"

namespace {

// The multiplier runs from "schwarz" to "blau"; the tolerance through "gold",
// "silber" and "keine", starting at "gold".
// clang-format off
constexpr std::array<Ring, 4> kRings = {{
    {.display = showFirstDigitRing,          .fill = {152, 27}, .first = 1, .lowest = 1, .highest = 10, .after = takeTens},
    {.display = showSecondDigitRing,         .fill = {212, 27}, .first = 1, .lowest = 1, .highest = 10, .after = takeNumber},
    {.display = showMultiplierAndResistance, .fill = {272, 27}, .first = 1, .lowest = 1, .highest = 7},
    {.display = showToleranceRing,           .fill = {332, 27}, .first = 3, .lowest = 3, .highest = 5},
}};
// clang-format on

}  // namespace

void drawStandardResistorScreen() {
  beginResistorScreen();
  drawResistorBody({150, 180, 210, 240, 270, 300, 330, 360});
  writeHeadings(
      {10, 23, "FARBCODE WIDERSTÄNDE (5%, 10% und 20%)", 16, 33, "B      C       D      T"});
  writeResistorLabels("BCDT", 18);
}

void standardResistorScreen() {
  drawStandardResistorScreen();
  runRingLoop(kRings);
}
