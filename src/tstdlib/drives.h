#pragma once
// The two drive services of the library's error trap.
#include <cstdint>

// The current drive, 0 = A, 1 = B, and so on.
std::int16_t currentDrive();
// Makes the drive current (0 = A) and returns the number of logical drives; a number
// that is no drive leaves the current drive as it is.
std::int16_t selectDrive(std::int16_t drive);
