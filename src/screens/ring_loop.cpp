#include "screens/ring_loop.h"

#include "display/display.h"

namespace {

bool isRingKey(char c) {
  return c == kRingKeyUp || c == kRingKeyDown || c == kRingKeySpace || c == kRingKeyEsc;
}

std::int16_t stepOf(char ringKey) {
  if (ringKey == kRingKeyUp) return 1;
  if (ringKey == kRingKeyDown) return -1;
  return 0;
}

// Esc on any ring: back to 80-column text mode in light grey on black, and the end.
[[noreturn]] void leaveByEsc() {
  display::enterMode(0);
  display::setTextSize(80, 25);
  display::setTextColour(7, 0, 0);
  display::endProgram();
}

// Lets the user choose the ring's entry; ends with space on it.
void runRing(const Ring& ring, RingReadings& readings) {
  std::int16_t entry = ring.first;
  for (;;) {
    ring.display(readings, entry, ring.fill);
    char lastKey = 0;
    readRingKey(lastKey, entry);
    if (lastKey == kRingKeySpace) break;
    entry = wrapEntry(entry, ring.lowest, ring.highest);
  }
  if (ring.after != nullptr) ring.after(readings, entry);
}

}  // namespace

void readRingKey(char& lastKey, std::int16_t& entry) {
  char c = 0;
  do {
    // Blocks until a key arrives; only its last character counts.
    const std::string key = display::readKeyWait();
    c = key.empty() ? 0 : key.back();
  } while (!isRingKey(c));
  if (c == kRingKeyEsc) leaveByEsc();
  entry = static_cast<std::int16_t>(entry + stepOf(c));
  lastKey = c;
}

std::int16_t wrapEntry(std::int16_t entry, std::int16_t lowest, std::int16_t highest) {
  if (entry > highest) entry = lowest;
  if (entry < lowest) entry = highest;
  return entry;
}

void runRingLoop(std::span<const Ring> rings) {
  RingReadings readings;
  for (const Ring& ring : rings) runRing(ring, readings);
}
