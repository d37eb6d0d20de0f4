#pragma once
// What the user of the file-selection dialog types: a drive, a directory, a mask, a
// file, or any combination, taken apart and carried out through DOS.
#include <cstdint>
#include <string>

struct PathParts {
  std::string drive;      // up to and including the first ":"
  std::string directory;  // up to and including the last "\"
  std::string name;       // before the first "."
  std::string extension;  // after the first "."
};

PathParts splitPath(const std::string& text);
// 1 when the text holds no "\" and no ":" but "?" or "*".
std::int16_t isWildcardMask(const std::string& text);
// 1 when the text holds no ":", "?" or "*" and names a plain file.
std::int16_t fileExists(const std::string& text);
// Switches drive (when allowed) and directory as the text says, takes a wildcard
// name as the new mask, and for an existing file sets `path` to its full path
// (drive and directories in lower case) and gives 1; else 0 and `path` stays.
std::int16_t resolveFileInput(const std::string& text, std::string& path, std::string& mask);
