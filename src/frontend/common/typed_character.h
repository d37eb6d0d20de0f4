#pragma once
// A character the user typed, as the byte a DOS keyboard driver would deliver.
#include <cstdint>
#include <optional>

#include "pc/interface/cp437.h"

namespace frontend {

// Non-ASCII characters whose code page 437 byte is a control code (the glyphs of
// bytes 1 to 31 and 127, such as the arrows) are dropped: typing an arrow glyph must
// not act as Esc or Enter. The German keyboard's section sign keeps its byte 21.
inline std::optional<std::uint8_t> typedCharacterToCp437(char32_t character) {
  const std::optional<std::uint8_t> byte = pc::unicodeToCp437(character);
  if (!byte || *byte == 0) return std::nullopt;
  const bool glyphOfControlCode = *byte < 32 || *byte == 127;
  if (character >= 0x80 && glyphOfControlCode && character != U'\u00A7') return std::nullopt;
  return byte;
}

}  // namespace frontend
