#pragma once
// The ring displays and the steps after a ring as the ring tables of several
// screens call them: each display fills from the row's fill point and keeps the
// value it hands back in the screen's readings.
#include <cstdint>

#include "screens/capacitor_rings.h"
#include "screens/ring_loop.h"

// Digit rings (digitTable), rows 16, 18 and 20.
void showHundredsDigitRing(RingReadings& readings, std::int16_t entry, FillPoint fill);
void showFirstDigitRing(RingReadings& readings, std::int16_t entry, FillPoint fill);
void showSecondDigitRing(RingReadings& readings, std::int16_t entry, FillPoint fill);

// Resistor multiplier ring, then the resistance line on the number read so far.
void showMultiplierAndResistance(RingReadings& readings, std::int16_t entry, FillPoint fill);
void showToleranceRing(RingReadings& readings, std::int16_t entry, FillPoint fill);

// Capacitor rings. The multiplier ring with the capacitance line on row 26 computes
// the capacitance in pF; the tolerance ring takes it from the readings.
void showCapMultiplierRing(RingReadings& readings, std::int16_t entry, FillPoint fill);
void showCapMultiplierAndCapacitance(RingReadings& readings, std::int16_t entry, FillPoint fill);
void showCapToleranceRing(RingReadings& readings, std::int16_t entry, FillPoint fill);
void showTempCoefficientRing(RingReadings& readings, std::int16_t entry, FillPoint fill);
void showVoltageRing(RingReadings& readings, std::int16_t entry, FillPoint fill);
void showTantalumVoltageRing(RingReadings& readings, std::int16_t entry, FillPoint fill);

// Capacitance = number x the multiplier just shown, written as the capacitance line
// on `row`; what the multiplier rings run after their display.
void takeCapacitance(RingReadings& readings, std::int16_t row, CapacitanceUnit countedIn);

// After a digit ring: hundreds = digit x 100; tens = digit x 10 + hundreds;
// number = tens + digit.
void takeHundreds(RingReadings& readings, std::int16_t entry);
void takeTens(RingReadings& readings, std::int16_t entry);
void takeNumber(RingReadings& readings, std::int16_t entry);
