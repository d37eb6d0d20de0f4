#include "screens/resistor_ring_table.h"

#include "screens/resistor_rings.h"

Ring hundredsDigitRing(ResistorReadings& r, std::int16_t x, std::int16_t y) {
  return {[&r](std::int16_t entry, std::int16_t px, std::int16_t py) {
            showHundredsDigitRing(entry, r.ringValue, px, py);
          },
          x,
          y,
          1,
          1,
          10,
          [&r] { r.hundreds = r.ringValue * 100; }};
}

Ring firstDigitRing(ResistorReadings& r, std::int16_t x, std::int16_t y) {
  return {[&r](std::int16_t entry, std::int16_t px, std::int16_t py) {
            showFirstDigitRing(entry, r.ringValue, px, py);
          },
          x,
          y,
          1,
          1,
          10,
          [&r] { r.tens = r.ringValue * 10 + r.hundreds; }};
}

Ring secondDigitRing(ResistorReadings& r, std::int16_t x, std::int16_t y) {
  return {[&r](std::int16_t entry, std::int16_t px, std::int16_t py) {
            showSecondDigitRing(entry, r.ringValue, px, py);
          },
          x,
          y,
          1,
          1,
          10,
          [&r] { r.number = r.tens + r.ringValue; }};
}

Ring multiplierRing(ResistorReadings& r, std::int16_t x, std::int16_t y, std::int16_t highest) {
  return {[&r](std::int16_t entry, std::int16_t px, std::int16_t py) {
            showMultiplierRing(entry, r.ringValue, px, py);
            showResistanceLine(r.number, r.ringValue);
          },
          x,
          y,
          1,
          1,
          highest,
          {}};
}

Ring toleranceRing(std::int16_t x, std::int16_t y, std::int16_t first, std::int16_t lowest,
                   std::int16_t highest) {
  return {[](std::int16_t entry, std::int16_t px, std::int16_t py) {
            showToleranceRing(entry, px, py);
          },
          x,
          y,
          first,
          lowest,
          highest,
          {}};
}
