#pragma once
// Captures of what the screen shows: text rows as UTF-8 and a PNG screenshot, written
// as output files (see output_file.h).
#include <string>
#include <vector>

#include "pc/machine.h"

namespace frontend {

// The visible text grid, one UTF-8 line per row, trailing blanks kept.
std::vector<std::string> visibleTextUtf8(const pc::Machine& machine);
// The same rows, each ended by a newline, as one text.
std::string visibleTextCapture(const pc::Machine& machine);
void writeTextCapture(const pc::Machine& machine, const std::string& path);
void writeScreenshot(const pc::Machine& machine, const std::string& path);

}  // namespace frontend
