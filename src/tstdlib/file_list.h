#pragma once
// The internal operations of the file-selection dialog that read the current
// directory through DOS, and the sort of its entries.
#include <cstdint>
#include <string>
#include <vector>

// The dialog's counters are 16-bit: a listing stops at this many entries, so that
// capacity (entries + 50) still fits.
inline constexpr std::int16_t kMaxDirEntries = INT16_MAX - 50;

// The number of entries find-first and find-next report for the pattern, at most
// kMaxDirEntries.
std::int16_t countDirEntries(const std::string& pattern, std::int16_t searchAttributes);
// Up to `maximum` entries: their names and attribute bytes; the result is their number.
std::int16_t readDirEntries(const std::string& pattern, std::int16_t searchAttributes,
                            std::int16_t maximum, std::vector<std::string>& names,
                            std::vector<std::int16_t>& attributes);
// The current directory of the current drive, without drive and leading "\".
std::string currentDirectory();
// Sorts entries from..to (from 1) by their bytes, each attribute moving with its text.
void sortEntries(std::vector<std::string>& texts, std::vector<std::int16_t>& attributes,
                 std::int16_t from, std::int16_t to);
