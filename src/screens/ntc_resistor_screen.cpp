// NTC thermistor disc with four bands: B and C digits, D multiplier, T tolerance.
#include <array>

#include "core/KORVAN.h"
#include "display/display.h"
#include "screens/resistor_drawing.h"
#include "screens/resistor_ring_table.h"
#include "screens/screens.h"

namespace {

// The disc spans x 150 to 300; four vertical borders cut it into five zones, the
// outer ones ending on the circle at y 15 and 135, the inner ones at 2 and 148.
void drawNtcDisc() {
  constexpr int c = kOutlineColour;
  display::drawCircle(225, 75, 75, c);
  for (const int x : {180, 270}) display::drawLine(x, 15, x, 135, c);
  for (const int x : {210, 240}) display::drawLine(x, 2, x, 148, c);
  display::drawLine(140, 75, 180, 75, c);
}

void drawNtcScreen() {
  beginResistorScreen();
  drawNtcDisc();
  writeHeadings({15, 28, "FARBCODE NTC WIDERSTÄNDE", 15, 36, "B   C   D   T"});
  writeRingLabels("BCDT", 18);
}

}  // namespace

void ntcResistorScreen() {
  drawNtcScreen();
  ResistorReadings readings;
  const std::array<Ring, 4> rings = {
      firstDigitRing(readings, 182, 60), secondDigitRing(readings, 212, 60),
      multiplierRing(readings, 242, 60, 9), toleranceRing(272, 60, 1, 1, 5),  // the right cap
  };
  runRingLoop(rings);
}
