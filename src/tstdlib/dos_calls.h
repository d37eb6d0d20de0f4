#pragma once
// The library's calls of DOS through interrupt 21h, as the program reaches DOS: texts
// go into the program's data segment as zero-terminated strings, the find-data
// record lies there too. An access to a drive that is not ready throws Failure(71).
#include <cstdint>
#include <optional>
#include <string>

// One entry found by find-first or find-next: the name from the find-data record
// (up to its zero byte) and its attribute byte.
struct FoundEntry {
  std::string name;
  std::uint8_t attribute = 0;
};

// Function 19h: the current drive, 0 = A.
std::int16_t dosCurrentDrive();
// Function 0Eh: makes the drive current (DOS leaves it when it is no drive) and
// returns the number of logical drives.
std::int16_t dosSelectDrive(std::int16_t drive);
// Function 3Bh: false when DOS refuses the change.
bool dosChangeDirectory(const std::string& path);
// Function 47h for the current drive: the path without drive and leading "\".
std::string dosCurrentDirectory();
// Functions 1Ah and 4Eh: the first entry matching `pattern`, or nothing.
std::optional<FoundEntry> dosFindFirst(const std::string& pattern, std::int16_t attributes);
// Function 4Fh: the next entry of the search, or nothing.
std::optional<FoundEntry> dosFindNext();
