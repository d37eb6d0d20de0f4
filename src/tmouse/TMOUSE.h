#pragma once
// The program's only access to the mouse driver (interrupt 33h). The pointer is
// never shown: waitKey uses the mouse like a joystick, a movement away from a fixed
// point becoming a cursor key and a button press a key code.
#include <cstdint>
#include <string>

// Not 0: waitKey takes input from the mouse as well as from the keyboard.
extern std::int16_t mouseInUse;
// The keys the left button and the right (or both) buttons stand for.
extern std::string mouseLeftKey, mouseRightKey;

// -1 when a driver is installed and reports a mouse, else 0. A null interrupt 33h
// vector, or one pointing at an interrupt return, means no driver: it is not called.
std::int16_t mouseReset();
void setMouseInUse(std::int16_t flag);
void setMouseButtonKeys(const std::string& leftKey, const std::string& rightKey);
// Moves the driver's position (virtual screen pixels).
void setMousePosition(std::int16_t x, std::int16_t y);
// Mickeys per 8 pixels, horizontally and vertically.
void setMouseRatio(std::int16_t horizontal, std::int16_t vertical);
// Position and button bits (1 left, 2 right; higher bits cleared).
void getMouseState(std::int16_t& x, std::int16_t& y, std::int16_t& buttons);
