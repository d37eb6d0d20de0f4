#pragma once
// Drawing conventions and parts the capacitor screens have in common.
#include <cstdint>

// Angles of the capacitor drawings, with pi taken as 3.141593.
inline constexpr float kCapPi = 3.141593F;
inline constexpr float kCapHalfPi = kCapPi / 2;
inline constexpr float kCapThreeHalfPi = 3 * kCapPi / 2;

// Clears the screen and sets the drawing viewport of every capacitor screen
// (kCapacitorViewport).
void beginCapacitorScreen();

// Side view of a tubular capacitor: the body from x `left` to `right` (y 30 to
// 100), a wire loop with its lead 30 pixels inside each end, and ring borders every
// 28 pixels from `firstBorder` up to `lastBorder`.
void drawTubularSideView(std::int16_t left, std::int16_t right, std::int16_t firstBorder,
                         std::int16_t lastBorder);
