// The resistance line and the multiplier labels of the resistor screens.
#include <gtest/gtest.h>

#include <cmath>

#include "core/KORVAN.h"
#include "display/display.h"
#include "screens/resistor_rings.h"

namespace {

TEST(ResistanceLine, ScalesToTheUnitShown) {
  struct Case {
    float number, multiplier;
    const char* shown;  // the line as written at columns 34 to 46
  };
  const Case cases[] = {
      {47, 100, "   4.70 kOhm"},    {10, 1000000, "  10.00 MOhm"},  {0, 1000000, "   0.00  Ohm"},
      {99, 1000, "  99.00 kOhm"},   {99, 10000, " 990.00 kOhm"},    {99, 100000, "   9.90 MOhm"},
      {100, 0.01F, "   1.00  Ohm"}, {999, 1000000, " 999.00 MOhm"}, {100, 0.1F, "  10.00  Ohm"},
      {47, 10, " 470.00  Ohm"},     {10, 0.01F, "   0.10  Ohm"},    {1, 1000, "   1.00 kOhm"},
      {99, 10, " 990.00  Ohm"},     {10, 100000, "   1.00 MOhm"},   {12, 0.1F, "   1.20  Ohm"},
  };
  for (const Case& c : cases) {
    const ResistanceReading reading = readResistance(c.number, c.multiplier);
    EXPECT_EQ(display::formatWithMask(reading.value, "####.##") + reading.unit, c.shown)
        << c.number << " x " << c.multiplier;
  }
}

TEST(MultiplierLabel, EveryTableValueHasItsFourCharacterLabel) {
  initColourTables();
  const char* labels[] = {"",     "1   ", "10  ", "100 ", "1k  ",
                          "10k ", "100k", "1M  ", "0.1 ", "0.01"};
  for (std::size_t entry = 1; entry <= 9; ++entry) {
    EXPECT_EQ(multiplierLabel(multiplierTable[entry].value), labels[entry]) << "entry " << entry;
  }
}

TEST(MultiplierLabel, MatchesOnlyExactSinglePrecisionValues) {
  EXPECT_EQ(multiplierLabel(0.1F), "0.1 ");
  EXPECT_EQ(multiplierLabel(std::nextafter(0.1F, 1.0F)), "");
  EXPECT_EQ(multiplierLabel(0.001F), "");
  EXPECT_EQ(multiplierLabel(2), "");
}

}  // namespace
