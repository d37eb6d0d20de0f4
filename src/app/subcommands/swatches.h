#pragma once
// Coloured swatches of bands, for standard output when it is a terminal and the
// user has not asked for no colour (NO_COLOR).
#include <string>
#include <vector>

#include "codes/colours.h"

namespace app {

struct SwatchStyle {
  bool show = false;          // standard output is a terminal and NO_COLOR is unset or empty
  bool directColour = false;  // COLORTERM says truecolor or 24bit; else 256 colours
};

SwatchStyle swatchStyleOfStdout();

// One swatch per band, three cells wide, a blank between them; "keine" stays blank.
std::string swatchLine(const std::vector<codes::Colour>& bands, const SwatchStyle& style);

}  // namespace app
