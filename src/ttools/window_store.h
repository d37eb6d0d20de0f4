#pragma once
// The window save buffer: rectangles of screen cells saved one after the other,
// last in, first out. Indices count from 1 as the window routines use them; element
// 0 of each array is not used. Entry windowSaveDepth of windowSaveStarts is always
// the first free index of windowSaveBuffer; the rectangle saved last runs from entry
// windowSaveDepth - 1 up to it.
#include <array>
#include <cstdint>

#include "ttools/text_screen.h"

inline constexpr std::int16_t kWindowSaveCells = 4000;  // twice a full screen
inline constexpr std::int16_t kWindowSaveEntries = 10;  // the base and nine rectangles

extern std::array<TextCell, kWindowSaveCells + 1> windowSaveBuffer;
extern std::array<std::int16_t, kWindowSaveEntries + 1> windowSaveStarts;
extern std::int16_t windowSaveDepth;

// Empties the buffer: all cells and entries 0, depth 1, entry 1 = 1.
void createWindowStore();
