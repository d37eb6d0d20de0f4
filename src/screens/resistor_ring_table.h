#pragma once
// The rings of the resistor screens as entries of a ring table. The digit and
// multiplier rings share the state of one screen call.
#include <cstdint>

#include "screens/ring_loop.h"

// What one call of a resistor screen has chosen so far.
struct ResistorReadings {
  float ringValue = 0;  // value of the entry shown last on a digit or multiplier ring
  float hundreds = 0;   // first digit x 100 (precision screen only)
  float tens = 0;       // hundreds + digit x 10
  float number = 0;     // the two- or three-digit number the multiplier acts on
};

// Rings that start at entry 1 and run through all ten digits.
Ring hundredsDigitRing(ResistorReadings& readings, std::int16_t x, std::int16_t y);
Ring firstDigitRing(ResistorReadings& readings, std::int16_t x, std::int16_t y);
Ring secondDigitRing(ResistorReadings& readings, std::int16_t x, std::int16_t y);
// Starts at entry 1 and runs up to `highest`; shows the resistance line in every pass.
Ring multiplierRing(ResistorReadings& readings, std::int16_t x, std::int16_t y,
                    std::int16_t highest);
Ring toleranceRing(std::int16_t x, std::int16_t y, std::int16_t first, std::int16_t lowest,
                   std::int16_t highest);
