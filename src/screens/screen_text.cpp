#include "screens/screen_text.h"

#include <string>

#include "display/display.h"
#include "pc/interface/cp437.h"

void writeTextAt(std::int16_t row, std::int16_t column, std::string_view text) {
  display::placeCursor(row, column);
  display::writeText(text);
}

void writeNumberAt(std::int16_t row, std::int16_t column, float value, std::string_view mask) {
  display::placeCursor(row, column);
  display::writeNumber(value, mask);
}

void writeHeadings(const ScreenHeadings& h) {
  display::setTextColour(h.titleColour);
  writeTextAt(1, h.titleColumn, pc::cp437(h.title));
  display::setTextColour(5);
  writeTextAt(2, h.helpColumn, pc::cp437("CrsrUp/Dn = nächste Farbe, SPACE = nächster Farbring"));
  display::setTextColour(10);
  writeTextAt(14, h.lettersColumn, h.letters);
}

void writeRingLabels(std::string_view ringLetters, std::int16_t firstRow) {
  std::int16_t row = firstRow;
  for (const char letter : ringLetters) {
    writeTextAt(row, 15, std::string("Ring ") + letter + " : Farbe = ");
    row = static_cast<std::int16_t>(row + 2);
  }
}
