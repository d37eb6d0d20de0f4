#pragma once
// The VGA's blink timing, from the 70 Hz frame count of text mode: the cursor changes
// every 8 frames, characters with the blink bit every 16.
#include <chrono>
#include <cstdint>
#include <optional>

#include "pc/machine.h"

namespace frontend {

struct BlinkPhases {
  bool cursorOn = true;
  bool charactersOn = true;
  std::chrono::milliseconds untilChange{0};  // until the next change of either
  bool operator==(const BlinkPhases& other) const {
    return cursorOn == other.cursorOn && charactersOn == other.charactersOn;
  }
};

BlinkPhases blinkPhasesAt(std::chrono::milliseconds sinceStart);

// Whether the shown screen changes with the blink: a text mode with a lit cursor or
// characters with the blink bit.
bool showsBlinking(const pc::Machine& machine);
// How long after `sinceStart` the shown screen blinks next; nullopt when it does not blink.
std::optional<std::chrono::milliseconds> nextBlinkIn(const pc::Machine& machine,
                                                     std::chrono::milliseconds sinceStart);

// A frame as a frontend shows it: the screen's generation and the blink phases; the
// frontend draws again when the frame wanted differs from the one it showed.
struct ShownFrame {
  std::uint64_t generation = 0;
  BlinkPhases phases;
  bool operator==(const ShownFrame& other) const {
    return generation == other.generation && phases == other.phases;
  }
};

// The frame the machine's screen wants `sinceStart` after the frontend started.
ShownFrame frameWanted(const pc::Machine& machine, std::chrono::milliseconds sinceStart);

}  // namespace frontend
