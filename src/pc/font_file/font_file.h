#pragma once
// A PSF font read from a file for the character generator (--font); gzip-compressed
// console fonts are read as they are installed.
#include <cstdint>
#include <span>
#include <string>

#include "pc/font.h"

namespace pc {

// Reads a PSF font from a regular file, plain or gzip-compressed; FontError says what is
// wrong (the caller names the file).
Font loadPsfFont(const std::string& path);

// The font in the bytes of a font file: a PSF font as it is or in gzip members (as
// gzip writes them, one after the other); FontError says what is wrong.
Font decodeFontFile(std::span<const std::uint8_t> fileBytes);

}  // namespace pc
