#include "app/subcommands/swatches.h"

#include <unistd.h>

#include <cstdlib>
#include <string_view>

namespace app {
namespace {

// The nearest colour of the 6x6x6 cube of 256-colour terminals.
int cubeIndex(const codes::Rgb& rgb) {
  const auto level = [](std::uint8_t c) { return (c * 5 + 127) / 255; };
  return 16 + 36 * level(rgb.red) + 6 * level(rgb.green) + level(rgb.blue);
}

std::string background(const codes::Rgb& rgb, bool directColour) {
  if (directColour) {
    return "\x1b[48;2;" + std::to_string(rgb.red) + ";" + std::to_string(rgb.green) + ";" +
           std::to_string(rgb.blue) + "m";
  }
  return "\x1b[48;5;" + std::to_string(cubeIndex(rgb)) + "m";
}

}  // namespace

SwatchStyle swatchStyleOfStdout() {
  const char* noColour = std::getenv("NO_COLOR");
  const char* colourTerm = std::getenv("COLORTERM");
  const std::string_view term = colourTerm != nullptr ? colourTerm : "";
  return {isatty(STDOUT_FILENO) == 1 && (noColour == nullptr || *noColour == '\0'),
          term == "truecolor" || term == "24bit"};
}

std::string swatchLine(const std::vector<codes::Colour>& bands, const SwatchStyle& style) {
  std::string line;
  for (codes::Colour band : bands) {
    if (!line.empty()) line += ' ';
    const std::optional<codes::Rgb> rgb = codes::swatchColour(band);
    line += rgb ? background(*rgb, style.directColour) + "   \x1b[0m" : "   ";
  }
  return line;
}

}  // namespace app
