#pragma once
// The colour tables and palettes: below the screens, which read them, and below the
// program's flow, which fills them at start-up.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

struct ColourEntry {
  std::int16_t paletteIndex = 0;
  std::string name;  // exactly 14 characters, code page 437, blank-filled
  float value = 0;
};
inline constexpr std::size_t kColourNameWidth = 14;

// Tables are numbered from 1; entry 0 stays unused.
extern std::array<ColourEntry, 11> digitTable;
extern std::array<ColourEntry, 10> multiplierTable;
extern std::array<ColourEntry, 6> toleranceTable;
extern std::array<ColourEntry, 6> capMultiplierTable;
extern std::array<ColourEntry, 11> capToleranceTable;
extern std::array<ColourEntry, 5> voltageTable;
extern std::array<ColourEntry, 14> tempCoefficientTable;
extern std::array<ColourEntry, 5> tantalumMultiplierTable;
extern std::array<ColourEntry, 8> tantalumVoltageTable;

// 32 packed colours (red + 256 green + 65536 blue, 6-bit levels); the two
// palettes are blocks of 16 starting at these entries.
extern std::array<std::int32_t, 32> colourPalettes;
inline constexpr std::size_t resistorPalette = 0;
inline constexpr std::size_t capacitorPalette = 16;
// Palette entry of all outlines and the border colour of every fill.
inline constexpr std::int16_t kOutlineColour = 15;

// Fills the nine tables and colourPalettes; afterwards they are only read.
void initColourTables();
