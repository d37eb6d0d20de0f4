#pragma once
// Drawing and texts the three resistor screens have in common.
#include <cstdint>
#include <initializer_list>
#include <string_view>

// Clears the screen and sets the drawing viewport of every resistor screen
// (kResistorViewport).
void beginResistorScreen();

// The body rectangle, the two leads and the vertical ring borders at `borders`.
void drawResistorBody(std::initializer_list<std::int16_t> borders);

// "Ring X : Farbe = " for each letter from `firstRow`, and "Widerstandswert = " on
// row 26, all at column 15.
void writeResistorLabels(std::string_view ringLetters, std::int16_t firstRow);
