#pragma once
// Scan-out: what the adapter shows, as an RGBA image. Text modes as the VGA shows
// them (720x400, 9-dot character cells), graphics modes through the palette.
// The SDL window and the PNG writer share it.
#include <cstdint>
#include <string>
#include <vector>

namespace pc {

class Machine;

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bytes;  // R, G, B, A per pixel, row after row
};

struct ScanOutOptions {
  bool cursorPhaseOn = true;  // the blinking text cursor is lit
  bool blinkPhaseOn = true;   // characters with the blink bit are lit
};

// Renders the visible screen into `image`, resizing it when the mode changed.
void scanOut(const Machine& machine, RgbaImage& image, const ScanOutOptions& options = {});

// 8-bit RGB of a 6-bit palette level.
inline std::uint8_t levelTo8Bit(int level) {
  return static_cast<std::uint8_t>((level * 255 + 31) / 63);
}

// Foreground and background colour (index into the 16 standard colours) that an
// attribute byte shows, on a colour or a monochrome display.
struct CellColours {
  int foreground;
  int background;
  bool underline;
};
CellColours attributeColours(std::uint8_t attribute, bool monochrome);

// The visible text grid as code page 437 rows: text modes from the shown text page,
// graphics modes from the shadow of written text (blanks where none was written).
std::vector<std::string> visibleText(const Machine& machine);

}  // namespace pc
