#pragma once
// The ring displays of the capacitor screens and the capacitance line. Each display
// paints its ring from (x, y), hands the entry's value back where it has one, and
// writes the ring's row of texts, the colour's whole 14-character name first.
#include <cstdint>
#include <string>

// capMultiplierTable, row 22, the factor on the pF value.
void showCapMultiplierRing(std::int16_t entry, float& value, std::int16_t x, std::int16_t y);
// capToleranceTable, row 24: in percent above 10 pF, else the partner entry's
// tolerance in pF.
void showCapToleranceRing(std::int16_t entry, float capacitance, std::int16_t x, std::int16_t y);
// tempCoefficientTable, row 16; entries 1 and 13 paint the ring as two halves.
void showTempCoefficientRing(std::int16_t entry, std::int16_t x, std::int16_t y);
// voltageTable, row 26; the value 0 is a film capacitor, "Folie".
void showVoltageRing(std::int16_t entry, std::int16_t x, std::int16_t y);
// tantalumMultiplierTable, row 22, the factor on the nF value.
void showTantalumMultiplierRing(std::int16_t entry, float& value, std::int16_t x, std::int16_t y);
// tantalumVoltageTable, row 24; entry 7 paints the band as two halves.
void showTantalumVoltageRing(std::int16_t entry, std::int16_t x, std::int16_t y);

// The absolute tolerance form is chosen for capacitances of 10 pF or less.
bool toleranceInPicofarad(float capacitance);

// What a capacitance is counted in: pF (shown in pF or nF) or nF (shown in nF or uF).
enum class CapacitanceUnit { picofarad, nanofarad };

// A capacitance scaled to the unit it is shown in.
struct CapacitanceReading {
  float value;
  std::string unit;  // "  pF", "  nF" or "  uF"
};
CapacitanceReading readCapacitance(float capacitance, CapacitanceUnit countedIn);

// Writes the capacitance in its unit on `row` (value at column 34, unit at 42).
void showCapacitanceLine(std::int16_t row, float capacitance, CapacitanceUnit countedIn);
