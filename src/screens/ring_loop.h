#pragma once
// The ring mechanics every ring-selection screen shares: a screen is its drawing
// plus a table of rings, and one loop lets the user choose a colour on each ring.
#include <cstdint>
#include <span>

#include "pc/interface/keyboard.h"

// A point inside a ring, in viewport coordinates.
struct FillPoint {
  std::int16_t x;
  std::int16_t y;
};

// What one call of a screen has read from its rings so far; the ring steps of a
// table share it, and it is gone when the screen returns.
struct RingReadings {
  float ringValue = 0;    // value of the entry shown last on a digit or multiplier ring
  float hundreds = 0;     // first digit x 100 (precision resistor only)
  float tens = 0;         // hundreds + digit x 10
  float number = 0;       // the two- or three-digit number the multiplier acts on
  float capacitance = 0;  // number x multiplier, in pF (in nF on the tantalum screen)
};

// One row of a screen's ring table.
struct Ring {
  // Paints the ring with the colour of `entry` from the fill point and writes its row.
  void (*display)(RingReadings& readings, std::int16_t entry, FillPoint fill);
  FillPoint fill;
  std::int16_t first;  // entry shown when the ring becomes current
  std::int16_t lowest;
  std::int16_t highest;
  // The screen's step once space has left the ring at `entry`; may be empty.
  void (*after)(RingReadings& readings, std::int16_t entry) = nullptr;
};

// Runs the rings in order, from fresh readings; returns after space on the last one.
void runRingLoop(std::span<const Ring> rings);

// Waits for cursor up, cursor down, space or Esc, judged by the last character of
// the key's code (so "H" and "P" count as cursor up and down). Adds +1, -1 or 0 to
// the entry and hands back that character; Esc ends the program in text mode.
void readRingKey(char& lastKey, std::int16_t& entry);

// The characters that count: the scan codes of cursor up and down (which are also the
// codes of "H" and "P"), space and Esc.
inline constexpr char kRingKeyUp = pc::bios::kUp;
inline constexpr char kRingKeyDown = pc::bios::kDown;
inline constexpr char kRingKeySpace = ' ';
inline constexpr char kRingKeyEsc = pc::bios::kEsc;

// Above the highest entry comes the lowest; below the lowest, the highest.
std::int16_t wrapEntry(std::int16_t entry, std::int16_t lowest, std::int16_t highest);
