#include "screens/screen_text.h"

#include "display/display.h"

void writeTextAt(std::int16_t row, std::int16_t column, std::string_view text) {
  display::placeCursor(row, column);
  display::writeText(text);
}

void writeNumberAt(std::int16_t row, std::int16_t column, float value, std::string_view mask) {
  display::placeCursor(row, column);
  display::writeNumber(value, mask);
}
