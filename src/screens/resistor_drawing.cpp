#include "screens/resistor_drawing.h"

#include <string>

#include "core/KORVAN.h"
#include "display/display.h"
#include "pc/cp437.h"
#include "screens/screen_text.h"

void beginResistorScreen() {
  display::clearScreen();
  display::setViewport(90, 50, 540, 200);
}

void drawResistorBody(std::initializer_list<std::int16_t> borders) {
  constexpr int c = kOutlineColour;
  display::drawLine(50, 25, 400, 125, c, display::LineShape::box);
  display::drawLine(10, 75, 50, 75, c);
  display::drawLine(400, 75, 440, 75, c);
  for (const std::int16_t x : borders) display::drawLine(x, 25, x, 125, c);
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
  writeTextAt(26, 15, "Widerstandswert = ");
}
