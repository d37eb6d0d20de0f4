// Precision and metal-film resistor with five rings: A, B and C digits,
// D multiplier, T tolerance.
#include <array>

#include "screens/resistor_drawing.h"
#include "screens/ring_steps.h"
#include "screens/screen_drawings.h"
#include "screens/screen_text.h"
#include "screens/screens.h"

namespace {

// The multiplier includes "gold" and "silber"; the tolerance is "braun" or "rot".
// clang-format off
constexpr std::array<Ring, 5> kRings = {{
    {.display = showHundredsDigitRing,       .fill = {92, 27},  .first = 1, .lowest = 1, .highest = 10, .after = takeHundreds},
    {.display = showFirstDigitRing,          .fill = {152, 27}, .first = 1, .lowest = 1, .highest = 10, .after = takeTens},
    {.display = showSecondDigitRing,         .fill = {212, 27}, .first = 1, .lowest = 1, .highest = 10, .after = takeNumber},
    {.display = showMultiplierAndResistance, .fill = {272, 27}, .first = 1, .lowest = 1, .highest = 9},
    {.display = showToleranceRing,           .fill = {332, 27}, .first = 1, .lowest = 1, .highest = 2},
}};
// clang-format on

}  // namespace

void drawPrecisionResistorScreen() {
  beginResistorScreen();
  drawResistorBody({90, 120, 150, 180, 210, 240, 270, 300, 330, 360});
  writeHeadings({10, 19, "FARBCODE PRÄZISIONSWIDERSTÄNDE (1% und 2%)", 14, 25,
                 "A      B       C       D      T"});
  writeResistorLabels("ABCDT", 16);
}

void precisionResistorScreen() {
  drawPrecisionResistorScreen();
  runRingLoop(kRings);
}
