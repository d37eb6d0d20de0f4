// Any file given to --font, plain or gzip-compressed, is either a font or a clear
// FontError, never a crash.
#include <cstddef>
#include <cstdint>
#include <span>

#include "pc/font_file/font_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    pc::decodeFontFile(std::span<const std::uint8_t>(data, size));
  } catch (const pc::FontError&) {
  }
  return 0;
}
