#pragma once
// Captures of what the screen shows: text rows as UTF-8, a PNG screenshot, and the
// check that a capture file can be written before the program runs.
#include <string>
#include <vector>

#include "pc/machine.h"

namespace frontend {

// The visible text grid, one UTF-8 line per row, trailing blanks kept.
std::vector<std::string> visibleTextUtf8(const pc::Machine& machine);
void writeTextCapture(const pc::Machine& machine, const std::string& path);
void writeScreenshot(const pc::Machine& machine, const std::string& path);
// Throws CaptureError when a file at `path` could not be created.
void checkWritable(const std::string& path);

}  // namespace frontend
