// The colour tables and palettes as the ring screens read them.
#include <gtest/gtest.h>

#include <span>

#include "core/KORVAN.h"
#include "pc/interface/cp437.h"

namespace {

class ColourTables : public testing::Test {
 protected:
  void SetUp() override { initColourTables(); }
};

struct NamedTable {
  const char* name;
  std::span<const ColourEntry> entries;  // entry 0 unused
};

TEST_F(ColourTables, EveryNameIsAFull14CharacterField) {
  const NamedTable tables[] = {
      {"digitTable", digitTable},
      {"multiplierTable", multiplierTable},
      {"toleranceTable", toleranceTable},
      {"capMultiplierTable", capMultiplierTable},
      {"capToleranceTable", capToleranceTable},
      {"voltageTable", voltageTable},
      {"tempCoefficientTable", tempCoefficientTable},
      {"tantalumMultiplierTable", tantalumMultiplierTable},
      {"tantalumVoltageTable", tantalumVoltageTable},
  };
  for (const NamedTable& table : tables) {
    for (std::size_t i = 1; i < table.entries.size(); ++i) {
      EXPECT_EQ(table.entries[i].name.size(), 14U) << table.name << " entry " << i;
      EXPECT_NE(table.entries[i].name[0], ' ') << table.name << " entry " << i;
      EXPECT_NE(table.entries[i].paletteIndex, 15) << table.name << " entry " << i;
    }
  }
}

TEST_F(ColourTables, NamesAreCodePage437FilledWithBlanks) {
  struct Case {
    const ColourEntry& entry;
    const char* utf8;
  };
  const Case cases[] = {
      {digitTable[3], "rot           "},           {digitTable[10], "weiß          "},
      {tempCoefficientTable[2], "graugrün/oliv "}, {tempCoefficientTable[1], "orange/violett"},
      {tantalumVoltageTable[7], "violett/braun "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.entry.name, pc::cp437(c.utf8)) << c.utf8;
  }
  EXPECT_EQ(digitTable[10].name[3], '\xE1');  // ß in code page 437
}

TEST_F(ColourTables, ValuesCompareEquallyWithSinglePrecisionConstants) {
  EXPECT_EQ(multiplierTable[8].value, 0.1F);
  EXPECT_EQ(multiplierTable[9].value, 0.01F);
  EXPECT_EQ(capToleranceTable[10].value, 0.1F);
  EXPECT_EQ(tantalumVoltageTable[2].value, 6.3F);
  EXPECT_EQ(voltageTable[1].value, 0.0F);
  EXPECT_EQ(tempCoefficientTable[13].value, -1500.0F);
}

// Capacitor tolerance in pF (entries 6 to 10) belongs to the ring colour five entries earlier.
TEST_F(ColourTables, CapacitorToleranceHalvesShareTheirColours) {
  for (std::size_t i = 1; i <= 5; ++i) {
    EXPECT_EQ(capToleranceTable[i + 5].name, capToleranceTable[i].name) << "entry " << i;
    EXPECT_EQ(capToleranceTable[i + 5].paletteIndex, capToleranceTable[i].paletteIndex)
        << "entry " << i;
  }
}

TEST_F(ColourTables, PalettesHoldThePackedColours) {
  // red + 256 green + 65536 blue, as decimal numbers.
  const std::int32_t resistor[16] = {0,       0,       3106,    63,      10047,   13371,
                                     11520,   4137984, 2691627, 2107172, 4144959, 11583,
                                     3553847, 0,       0,       4144958};
  const std::int32_t capacitor[16] = {0,     0,       3106,    63,      10047,   13371,
                                      11520, 4137984, 2691627, 2107172, 4144959, 0,
                                      16159, 1451293, 988706,  4144958};
  for (std::size_t i = 0; i < 16; ++i) {
    EXPECT_EQ(colourPalettes[resistorPalette + i], resistor[i]) << "resistor entry " << i;
    EXPECT_EQ(colourPalettes[capacitorPalette + i], capacitor[i]) << "capacitor entry " << i;
  }
}

}  // namespace
