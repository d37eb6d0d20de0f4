#pragma once
// Drawing and texts the three resistor screens have in common.
#include <cstdint>
#include <initializer_list>
#include <string_view>

// Clears the screen and sets the drawing viewport of every resistor screen:
// screen pixels (90,50)-(540,200), coordinates relative to its upper-left corner.
void beginResistorScreen();

// The body rectangle, the two leads and the vertical ring borders at `borders`.
void drawResistorBody(std::initializer_list<std::int16_t> borders);

// Title in `titleColour` on row 1, the key help in colour 5 on row 2, the ring
// letters in colour 10 on row 14; leaves the text colour at 10.
struct ScreenHeadings {
  std::int16_t titleColour;
  std::int16_t titleColumn;
  std::string_view title;  // UTF-8
  std::int16_t helpColumn;
  std::int16_t lettersColumn;
  std::string_view letters;
};
void writeHeadings(const ScreenHeadings& headings);

// "Ring X : Farbe = " for each letter, every second row from `firstRow`, and
// "Widerstandswert = " on row 26, all at column 15.
void writeRingLabels(std::string_view ringLetters, std::int16_t firstRow);
