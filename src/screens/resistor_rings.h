#pragma once
// The ring displays of the resistor screens and the resistance line. Each display
// fills the ring's region round (x, y) with the entry's palette index, hands the
// entry's value back where it has one, and writes the ring's row of texts.
#include <cstdint>
#include <string>

// digitTable, row 16, "(*100)".
void showHundredsDigitRing(std::int16_t entry, float& value, std::int16_t x, std::int16_t y);
// digitTable, row 18, "(*10)"; shared with the capacitor screens.
void showFirstDigitRing(std::int16_t entry, float& value, std::int16_t x, std::int16_t y);
// digitTable, row 20, "(*1)"; shared with the capacitor screens.
void showSecondDigitRing(std::int16_t entry, float& value, std::int16_t x, std::int16_t y);
// multiplierTable, row 22, with the multiplier's label.
void showMultiplierRing(std::int16_t entry, float& value, std::int16_t x, std::int16_t y);
// toleranceTable, row 24, in percent.
void showToleranceRing(std::int16_t entry, std::int16_t x, std::int16_t y);

// The four-character label of a multiplier, by exact single-precision equality;
// empty for a value that is none of the table's.
std::string multiplierLabel(float multiplier);

// A resistance scaled to the unit it is shown in.
struct ResistanceReading {
  float value;
  std::string unit;  // "  Ohm", " kOhm" or " MOhm"
};
ResistanceReading readResistance(float number, float multiplier);

// Writes number x multiplier in its unit at row 26 (value at column 34, unit at 42).
void showResistanceLine(float number, float multiplier);
