#include "screens/ring_steps.h"

#include "screens/capacitor_rings.h"
#include "screens/resistor_rings.h"

void showHundredsDigitRing(RingReadings& r, std::int16_t entry, FillPoint fill) {
  showHundredsDigitRing(entry, r.ringValue, fill.x, fill.y);
}

void showFirstDigitRing(RingReadings& r, std::int16_t entry, FillPoint fill) {
  showFirstDigitRing(entry, r.ringValue, fill.x, fill.y);
}

void showSecondDigitRing(RingReadings& r, std::int16_t entry, FillPoint fill) {
  showSecondDigitRing(entry, r.ringValue, fill.x, fill.y);
}

void showMultiplierAndResistance(RingReadings& r, std::int16_t entry, FillPoint fill) {
  showMultiplierRing(entry, r.ringValue, fill.x, fill.y);
  showResistanceLine(r.number, r.ringValue);
}

void showToleranceRing(RingReadings& /*readings*/, std::int16_t entry, FillPoint fill) {
  showToleranceRing(entry, fill.x, fill.y);
}

void showCapMultiplierRing(RingReadings& r, std::int16_t entry, FillPoint fill) {
  showCapMultiplierRing(entry, r.ringValue, fill.x, fill.y);
}

void showCapMultiplierAndCapacitance(RingReadings& r, std::int16_t entry, FillPoint fill) {
  showCapMultiplierRing(r, entry, fill);
  takeCapacitance(r, 26, CapacitanceUnit::picofarad);
}

void takeCapacitance(RingReadings& r, std::int16_t row, CapacitanceUnit countedIn) {
  r.capacitance = r.number * r.ringValue;
  showCapacitanceLine(row, r.capacitance, countedIn);
}

void showCapToleranceRing(RingReadings& r, std::int16_t entry, FillPoint fill) {
  showCapToleranceRing(entry, r.capacitance, fill.x, fill.y);
}

void showTempCoefficientRing(RingReadings& /*readings*/, std::int16_t entry, FillPoint fill) {
  showTempCoefficientRing(entry, fill.x, fill.y);
}

void showVoltageRing(RingReadings& /*readings*/, std::int16_t entry, FillPoint fill) {
  showVoltageRing(entry, fill.x, fill.y);
}

void showTantalumVoltageRing(RingReadings& /*readings*/, std::int16_t entry, FillPoint fill) {
  showTantalumVoltageRing(entry, fill.x, fill.y);
}

void takeHundreds(RingReadings& r, std::int16_t /*entry*/) {
  r.hundreds = r.ringValue * 100;
}

void takeTens(RingReadings& r, std::int16_t /*entry*/) {
  r.tens = r.ringValue * 10 + r.hundreds;
}

void takeNumber(RingReadings& r, std::int16_t /*entry*/) {
  r.number = r.tens + r.ringValue;
}
