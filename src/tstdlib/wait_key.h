#pragma once
// The library's key reader. With mouse input on, the mouse acts as a joystick: a
// movement of more than 8 pixels away from (300, 100) is a cursor key, a button
// press is mouseLeftKey or mouseRightKey.
#include <cstdint>
#include <string>

// Waits for one key (blocking) and returns its key code, never empty.
std::string waitKey();

// The key a mouse state stands for, given its distance from (300, 100) and its
// button bits; empty when it stands for none. A vertical movement wins over a
// horizontal one, any movement over the buttons; the left button alone gives
// mouseLeftKey, any other button state mouseRightKey.
std::string mouseKeyFor(std::int16_t dx, std::int16_t dy, std::int16_t buttons);
