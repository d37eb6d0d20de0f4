#pragma once
// A picture as sixel graphics, encoded here: every colour exact (as the protocol's
// percentages) in a palette made from all the pixels of the picture, so that a colour
// looks the same in every band and no small patch of it is lost; clear pixels leave
// what lies below. No graphics newline after the last row: below the screen's last
// row it would scroll the screen.
#include <cstdint>
#include <string>
#include <vector>

namespace frontend::terminal {

// Colour registers a picture may use: what the terminals show it in allow 256.
inline constexpr std::size_t kSixelRegisters = 256;

// The sixel sequence of an RGBA picture (alpha below half: clear). Where it holds
// more colours than registers, colours close to one another share one.
std::string sixelSequence(const std::vector<std::uint8_t>& rgba, int width, int height);

}  // namespace frontend::terminal
