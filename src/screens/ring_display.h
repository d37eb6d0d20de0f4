#pragma once
// What every ring display starts with: its table entry, the fill of the ring and
// the colour's whole 14-character name on the ring's row.
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/tables/colour_tables.h"

inline constexpr std::int16_t kNameColumn = 32;
inline constexpr std::int16_t kLabelColumn = 47;

// Entry `entry` (from 1) of a colour table.
template <std::size_t N>
const ColourEntry& tableEntry(const std::array<ColourEntry, N>& table, std::int16_t entry) {
  return table.at(static_cast<std::size_t>(entry));
}

// Fills the ring round (x, y) with the colour's palette index and writes its name
// at column 32 of `row`.
const ColourEntry& paintRing(const ColourEntry& colour, std::int16_t row, std::int16_t x,
                             std::int16_t y);
