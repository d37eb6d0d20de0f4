// Resistor with four rings: B and C digits, D multiplier, T tolerance.
#include <array>

#include "screens/resistor_drawing.h"
#include "screens/resistor_ring_table.h"
#include "screens/screens.h"

namespace {

void drawStandardResistor() {
  beginResistorScreen();
  drawResistorBody({150, 180, 210, 240, 270, 300, 330, 360});
  writeHeadings(
      {10, 23, "FARBCODE WIDERSTÄNDE (5%, 10% und 20%)", 16, 33, "B      C       D      T"});
  writeRingLabels("BCDT", 18);
}

}  // namespace

void standardResistorScreen() {
  drawStandardResistor();
  ResistorReadings readings;
  const std::array<Ring, 4> rings = {
      firstDigitRing(readings, 152, 27), secondDigitRing(readings, 212, 27),
      multiplierRing(readings, 272, 27, 7),  // "schwarz" to "blau"
      toleranceRing(332, 27, 3, 3, 5),       // "gold", "silber", "keine"
  };
  runRingLoop(rings);
}
