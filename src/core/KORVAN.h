#pragma once
// The program core: start-up with the adapter probe, the colour tables and
// palettes, the main menu loop, the title screen and the repeat prompt.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// --- Start-up and adapter probe ----------------------------------------------
// The program's entry: initialises the libraries, probes the display modes and
// hands over to the main menu loop on a VGA; elsewhere names the adapter and ends.
void startUp();

// Entry n (1 to 13) holds n when display mode n could be entered, else 0.
using ModeTable = std::array<float, 14>;
extern ModeTable modeAvailable;

// Tries display modes 1 to 13 in turn and records which of them succeed.
void probeDisplayModes();

// One adapter test that held: where its message goes; the VGA test has none.
struct AdapterFinding {
  bool isVga = false;
  std::int16_t row = 0;
  std::int16_t column = 0;
  std::string message;
};
// The adapter tests that hold, in evaluation order, ending with the VGA test if it holds.
std::vector<AdapterFinding> findAdapters(const ModeTable& modes);

// --- Colour tables and palettes ----------------------------------------------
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

// --- Main menu loop, title screen, repeat prompt ------------------------------
// Shows the menu and runs the chosen screens; never returns.
[[noreturn]] void mainMenuLoop();
// Draws the title screen, waits for one key and leaves the display in text mode.
void titleScreen();
// Writes "Noch einmal ? [Y/N]" and waits for y or n (either case); answer is "y" or "n".
void askRepeat(std::string& answer);
