#pragma once
// The display and keyboard layer: the screen, keyboard and clock operations the
// program calls. Rows and columns count from 1, text positions are (row, column);
// graphics coordinates are pixels, relative to the viewport. Every operation works
// on the machine bound with bindMachine() (display/bound_machine.h).
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace display {

// --- Modes, pages, text size -------------------------------------------------
// Enters display mode `mode` (0 text, 12 640x480 16 colours, ...). Without pages the
// mode writes and shows page 0; with only the active page given, it is also shown.
// Entering the mode already in force with the same pages changes nothing; any other
// call clears the screen, resets viewport and colours and puts the cursor at (1, 1).
// Throws pc::Failure(5) for a mode or page the adapter cannot show.
void enterMode(std::int16_t mode, std::optional<std::int16_t> colourSwitch = std::nullopt,
               std::optional<std::int16_t> activePage = std::nullopt,
               std::optional<std::int16_t> shownPage = std::nullopt);
// Text screen of 80 columns and 25 rows (the only size there is).
void setTextSize(std::int16_t columns, std::int16_t rows);
void setFunctionKeyLine(bool on);
// Number of text pages the adapter has in text mode.
int textPageCount();

// --- Colours, clearing, cursor -----------------------------------------------
void setTextColour(std::optional<std::int16_t> foreground,
                   std::optional<std::int16_t> background = std::nullopt,
                   std::optional<std::int16_t> border = std::nullopt);
// The whole screen, text and graphics, in the current background; cursor to (1, 1).
void clearScreen();
void placeCursor(std::int16_t row, std::int16_t column);
void setCursorVisible(bool visible);
void setCursorShape(std::int16_t startLine, std::int16_t stopLine);

// --- Text output ---------------------------------------------------------------
enum class LineEnd { yes, no };
// Writes code page 437 text at the cursor in the text colour; in graphics modes each
// cell is written whole (background palette entry 0). A line end on the last row
// scrolls the screen up.
void writeText(std::string_view text, LineEnd lineEnd = LineEnd::yes);
// The number formatted with a mask of '#' digit positions and at most one '.'.
std::string formatWithMask(float value, std::string_view mask);
void writeNumber(float value, std::string_view mask, LineEnd lineEnd = LineEnd::yes);

// --- Palette, viewport, drawing ------------------------------------------------
// Loads 16 packed colours (red + 256 green + 65536 blue, 6-bit levels) starting at
// colours[first] into palette entries 0 to 15.
void loadPalette(std::span<const std::int32_t> colours, std::size_t first);
// Later coordinates are offsets from (x1, y1); drawing is clipped to the rectangle.
void setViewport(int x1, int y1, int x2, int y2);
void resetViewport();

enum class LineShape { line, box, filledBox };
inline constexpr std::uint16_t kSolid = 0xFFFF;
void drawLine(int x1, int y1, int x2, int y2, int colour, LineShape shape = LineShape::line,
              std::uint16_t style = kSolid);
// A line from the last point used to (x2, y2).
void drawLineTo(int x2, int y2, int colour, LineShape shape = LineShape::line,
                std::uint16_t style = kSolid);
// Circle or arc: angles in radians counter-clockwise from the positive x axis as
// seen on screen; a negative angle also draws the radius to that end. Aspect is
// height / width; above 1 the radius is the vertical one.
void drawCircle(int x, int y, int radius, int colour, std::optional<float> start = std::nullopt,
                std::optional<float> end = std::nullopt,
                std::optional<float> aspect = std::nullopt);
// 4-connected fill of the region round (x, y) up to pixels of the border colour;
// nothing when the start pixel has the border colour or lies outside the viewport.
void floodFill(int x, int y, int fillColour, int borderColour);
// Palette index of a pixel in viewport coordinates (0 outside the screen).
int pointColour(int x, int y);

// --- Keyboard and time ---------------------------------------------------------
// The next key without waiting: empty, one character, or character 0 + key number.
std::string readKeyNoWait();
// The next key, waiting (blocking, no CPU) until one arrives.
std::string readKeyWait();
// One character, waiting, without echo (the key number's 0 comes first for special keys).
char readCharWait();
// Waits until `seconds` have passed or a key is pressed, whichever comes first.
void waitSecondsOrKey(std::int16_t seconds);

// Ends the program (exit status 0); `reason` says why when it is cut short.
[[noreturn]] void endProgram(std::string reason = {});

}  // namespace display
