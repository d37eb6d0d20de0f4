// Any file given to --font is either a font or a clear FontError, never a crash.
#include <cstddef>
#include <cstdint>
#include <span>

#include "pc/font.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    pc::parsePsfFont(std::span<const std::uint8_t>(data, size));
  } catch (const pc::FontError&) {
  }
  return 0;
}
