#include "frontend/common/shown_text.h"

#include <cstdint>
#include <cstdio>

namespace frontend {
namespace {

// The length of the well-formed UTF-8 character at `at` that is no control character,
// or 0 when the byte there has to be escaped.
std::size_t printableCharacterAt(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byte(at);
  if (lead >= 0x20 && lead < 0x7f) return 1;
  std::size_t length = 0;
  std::uint32_t code = 0;
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2, code = lead & 0x1fu;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3, code = lead & 0x0fu;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4, code = lead & 0x07u;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xc0) != 0x80) return 0;
    code = code << 6 | (byte(at + i) & 0x3fu);
  }
  const std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool wellFormed =
      code >= smallest[length] && code <= 0x10ffff && (code < 0xd800 || code > 0xdfff);
  const bool c1Control = code < 0xa0;
  return wellFormed && !c1Control ? length : 0;
}

std::string escaped(std::uint8_t byte) {
  switch (byte) {
    case '\n':
      return "\\n";
    case '\r':
      return "\\r";
    case '\t':
      return "\\t";
    case 0x1b:
      return "\\e";
    default: {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", byte);
      return hex;
    }
  }
}

}  // namespace

std::string shownText(std::string_view text, std::size_t limit) {
  std::string shown;
  for (std::size_t at = 0; at < text.size();) {
    if (shown.size() >= limit) return shown + "…";
    const std::size_t length = printableCharacterAt(text, at);
    if (length == 0) {
      shown += escaped(static_cast<std::uint8_t>(text[at]));
      ++at;
    } else {
      shown.append(text.substr(at, length));
      at += length;
    }
  }
  return shown;
}

}  // namespace frontend
