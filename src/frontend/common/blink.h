#pragma once
// The VGA's blink timing, from the 70 Hz frame count of text mode: the cursor changes
// every 8 frames, characters with the blink bit every 16.
#include <chrono>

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

}  // namespace frontend
