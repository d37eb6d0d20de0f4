#pragma once
// The drawing of each ring-selection screen on its own: clears the screen, sets the
// screen's viewport, draws the part and writes the headings and ring labels, leaving
// the text colour at 10. The screens start with it; tests look at it.

// The drawing viewport of a family of screens in screen pixels; the drawings'
// coordinates are relative to its upper-left corner.
struct ScreenViewport {
  int x1, y1, x2, y2;
};
inline constexpr ScreenViewport kResistorViewport = {90, 50, 540, 200};
inline constexpr ScreenViewport kCapacitorViewport = {30, 50, 580, 200};

void drawStandardResistorScreen();
void drawPrecisionResistorScreen();
void drawNtcResistorScreen();
void drawTubularFourRingScreen();
void drawTubularFiveRingScreen();
void drawFiveColourScreen();
void drawTantalumScreen();
