#pragma once
// The ring-selection screens. Each expects the 640x480 16-colour mode with its
// family's palette loaded, returns after space on its last ring and ends the
// program on Esc.

// Four rings: two digits, multiplier up to 1M, tolerance 5, 10 or 20 %.
void standardResistorScreen();
// Five rings: three digits, multiplier 0.01 to 1M, tolerance 1 or 2 %.
void precisionResistorScreen();
// NTC disc with four bands: two digits, multiplier 0.01 to 1M, any tolerance.
void ntcResistorScreen();

// Tubular capacitor: two digits, multiplier up to 10000, tolerance in % or pF.
void tubularFourRingScreen();
// Tubular capacitor with a temperature-coefficient ring before the four rings.
void tubularFiveRingScreen();
// Capacitor with five colour stripes: two digits, multiplier, tolerance, rated voltage.
void fiveColourScreen();
// Tantalum bead: two digit bands, a dot for polarity and multiplier, a voltage band.
void tantalumScreen();
