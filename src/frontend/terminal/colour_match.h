#pragma once
// Which terminal colour shows an RGB colour: the colour itself where the terminal
// takes direct colour, else the nearest of the 256 or of the 16 (or 8) it has.
#include <cstdint>

namespace frontend::terminal {

struct Rgb {
  std::uint8_t red = 0, green = 0, blue = 0;
  bool operator==(const Rgb&) const = default;
};

enum class ColourDepth { direct, colours256, colours16, colours8, none };

// The depth a terminal offers that reports `colours` colours (curses' COLORS).
ColourDepth depthForColourCount(int colours);

// The curses colour number that shows `colour` at `depth` (0 for ColourDepth::none).
int terminalColour(Rgb colour, ColourDepth depth);

// With only 8 colours the bright half of the 16 is shown in bold.
bool needsBold(Rgb colour, ColourDepth depth);

}  // namespace frontend::terminal
