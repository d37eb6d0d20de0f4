#pragma once
// The ring displays and the steps after a ring as the ring tables of several
// screens call them: each display fills from the row's fill point and keeps the
// value it hands back in the screen's readings.
#include <cstdint>

#include "screens/ring_loop.h"

// Digit rings (digitTable), rows 16, 18 and 20.
void showHundredsDigitRing(RingReadings& readings, std::int16_t entry, FillPoint fill);
void showFirstDigitRing(RingReadings& readings, std::int16_t entry, FillPoint fill);
void showSecondDigitRing(RingReadings& readings, std::int16_t entry, FillPoint fill);

// Resistor multiplier ring, then the resistance line on the number read so far.
void showMultiplierAndResistance(RingReadings& readings, std::int16_t entry, FillPoint fill);
void showToleranceRing(RingReadings& readings, std::int16_t entry, FillPoint fill);

// After a digit ring: hundreds = digit x 100; tens = digit x 10 + hundreds;
// number = tens + digit.
void takeHundreds(RingReadings& readings, std::int16_t entry);
void takeTens(RingReadings& readings, std::int16_t entry);
void takeNumber(RingReadings& readings, std::int16_t entry);
