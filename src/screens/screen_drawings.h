#pragma once
// The drawing of each ring-selection screen on its own: clears the screen, sets the
// screen's viewport, draws the part and writes the headings and ring labels, leaving
// the text colour at 10. The screens start with it; tests look at it.

void drawStandardResistorScreen();
void drawPrecisionResistorScreen();
void drawNtcResistorScreen();
void drawTubularFourRingScreen();
void drawTubularFiveRingScreen();
void drawFiveColourScreen();
void drawTantalumScreen();
