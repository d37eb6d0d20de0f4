#pragma once
// The ring mechanics every ring-selection screen shares: a screen is its drawing
// plus a table of rings, and one loop lets the user choose a colour on each ring.
#include <cstdint>
#include <functional>
#include <span>

// Paints the ring with the colour of `entry`, filling from (x, y), and writes its row.
using RingDisplay = std::function<void(std::int16_t entry, std::int16_t x, std::int16_t y)>;

struct Ring {
  RingDisplay display;
  std::int16_t x;  // fill point, viewport coordinates
  std::int16_t y;
  std::int16_t first;  // entry shown when the ring becomes current
  std::int16_t lowest;
  std::int16_t highest;
  std::function<void()> afterRing;  // the screen's step once space leaves the ring; may be empty
};

// Runs the rings in order; returns after space on the last one.
void runRingLoop(std::span<const Ring> rings);

// Waits for cursor up, cursor down, space or Esc, judged by the last character of
// the key's code (so "H" and "P" count as cursor up and down). Adds +1, -1 or 0 to
// the entry and hands back that character; Esc ends the program in text mode.
void readRingKey(char& lastKey, std::int16_t& entry);

// The characters that count: cursor up (72, also "H"), cursor down (80, also "P"),
// space and Esc.
inline constexpr char kRingKeyUp = 72;
inline constexpr char kRingKeyDown = 80;
inline constexpr char kRingKeySpace = ' ';
inline constexpr char kRingKeyEsc = 27;

// Above the highest entry comes the lowest; below the lowest, the highest.
std::int16_t wrapEntry(std::int16_t entry, std::int16_t lowest, std::int16_t highest);
