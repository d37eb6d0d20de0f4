#pragma once
// A PSF font read from a file for the character generator (--font); gzip-compressed
// console fonts are read as they are installed.
#include <string>

#include "pc/font.h"

namespace pc {

// Reads a PSF font from a regular file, plain or gzip-compressed; FontError says what is
// wrong (the caller names the file).
Font loadPsfFont(const std::string& path);

}  // namespace pc
