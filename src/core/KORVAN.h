#pragma once
// The program core: start-up with the adapter probe, the colour tables and
// palettes, the main menu loop, the title screen and the repeat prompt.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/tables/colour_tables.h"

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

// --- Main menu loop, title screen, repeat prompt ------------------------------
// Shows the menu and runs the chosen screens; never returns.
[[noreturn]] void mainMenuLoop();
// Draws the title screen, waits for one key and leaves the display in text mode.
void titleScreen();
// Writes "Noch einmal ? [Y/N]" and waits for y or n (either case); answer is "y" or "n".
void askRepeat(std::string& answer);
