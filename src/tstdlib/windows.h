#pragma once
// Framed windows on the 80x25 text screen: four line styles, an optional centred
// title in the top border, a blank interior and an optional shadow. Positions are
// (column, row) of the top-left corner; width and height count the frame. Cells
// that fall off the screen are not written.
#include <cstdint>
#include <string>

enum : std::int16_t { kNoShadow = 0, kWithShadow = 1 };

// Style 1 "╓╖╙╜─║", 2 "╒╕╘╛═│", 3 "┌┐└┘─│", 4 "╔╗╚╝═║"; any other number draws style 1.
// A height of 1 puts the bottom border in row + 1; a window narrower than 2 or
// lower than 1 is not drawn.
// The shadow darkens column + width in rows row + 1 to row + height and row + height
// in columns column + 1 to column + width: each attribute keeps its low nibble.
void drawWindow(std::int16_t column, std::int16_t row, std::int16_t width, std::int16_t height,
                const std::string& title, std::int16_t frameAttr, std::int16_t fillAttr,
                std::int16_t frameStyle, std::int16_t shadow);
// Blanks the interior of the window in rows row + first to row + last (height unused).
void clearWindowRows(std::int16_t column, std::int16_t row, std::int16_t width, std::int16_t height,
                     std::int16_t first, std::int16_t last, std::int16_t attribute);
