#include "codes/shown_input.h"

#include <cstdio>

namespace codes {
namespace {

// Length of the UTF-8 sequence starting at `at`, or 0 when it is none (or a C1
// control character, which a terminal might act on).
std::size_t utf8Length(std::string_view text, std::size_t at) {
  const unsigned char lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 0;
  }
  if (lead == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0) return 0;  // C1
  return length;
}

std::string escapedByte(unsigned char byte) {
  char buffer[5];
  std::snprintf(buffer, sizeof buffer, "\\x%02X", byte);
  return buffer;
}

}  // namespace

std::string shownInput(std::string_view text) {
  std::string out = "'";
  std::size_t shown = 0;
  std::size_t at = 0;
  while (at < text.size() && shown < kShownInputLimit) {
    const unsigned char c = static_cast<unsigned char>(text[at]);
    if (c >= 0x20 && c < 0x7F) {
      out += c == '\\' ? std::string("\\\\") : std::string(1, static_cast<char>(c));
      at += 1;
    } else if (const std::size_t length = c >= 0x80 ? utf8Length(text, at) : 0; length > 0) {
      out += text.substr(at, length);
      at += length;
    } else {
      out += escapedByte(c);
      at += 1;
    }
    ++shown;
  }
  if (at < text.size()) out += "…";
  return out + "'";
}

}  // namespace codes
