#pragma once
// Saving and restoring the screen under a rectangle on the window save buffer,
// strictly last in, first out: restoreWindow takes the rectangle of the latest
// saveWindow not yet restored, given with the same column, row, width and height.
#include <cstdint>

// Ends the program with a message when the buffer has no room for the rectangle or
// nine rectangles are already saved. Rows below row 25 are not copied, but their
// space is kept.
void saveWindow(std::int16_t column, std::int16_t row, std::int16_t width, std::int16_t height);
// Ends the program with a message when nothing is saved.
void restoreWindow(std::int16_t column, std::int16_t row, std::int16_t width, std::int16_t height);
