// Precision and metal-film resistor with five rings: A, B and C digits,
// D multiplier, T tolerance.
#include <array>

#include "screens/resistor_drawing.h"
#include "screens/resistor_ring_table.h"
#include "screens/screens.h"

namespace {

void drawPrecisionResistor() {
  beginResistorScreen();
  drawResistorBody({90, 120, 150, 180, 210, 240, 270, 300, 330, 360});
  writeHeadings({10, 19, "FARBCODE PRÄZISIONSWIDERSTÄNDE (1% und 2%)", 14, 25,
                 "A      B       C       D      T"});
  writeRingLabels("ABCDT", 16);
}

}  // namespace

void precisionResistorScreen() {
  drawPrecisionResistor();
  ResistorReadings readings;
  const std::array<Ring, 5> rings = {
      hundredsDigitRing(readings, 92, 27),
      firstDigitRing(readings, 152, 27),
      secondDigitRing(readings, 212, 27),
      multiplierRing(readings, 272, 27, 9),  // "gold" and "silber" included
      toleranceRing(332, 27, 1, 1, 2),       // "braun" and "rot"
  };
  runRingLoop(rings);
}
