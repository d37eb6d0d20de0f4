#pragma once
// Texts of the graphics screens: placed at a text row and column, each followed
// by a line end, in the current text colour.
#include <cstdint>
#include <string_view>

void writeTextAt(std::int16_t row, std::int16_t column, std::string_view text);
void writeNumberAt(std::int16_t row, std::int16_t column, float value, std::string_view mask);
