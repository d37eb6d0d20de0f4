#include "text/quoted.h"

#include <cstdio>

#include "text/utf8.h"

namespace txt {
namespace {

std::string hexEscape(const char* format, unsigned value) {
  char escape[12];
  std::snprintf(escape, sizeof escape, format, value);
  return escape;
}

// Characters a terminal acts on or shows as nothing: C0 and C1 controls, DEL, and the
// zero-width, line-separating and direction-changing format characters.
bool isInvisible(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x200B && c <= 0x200F) ||
         (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF;
}

// The character at `at` as a message shows it; advances `at` past it.
std::string shown(std::string_view text, std::size_t& at) {
  const std::size_t start = at;
  const std::optional<char32_t> c = decodeUtf8(text, at);
  if (!c) return hexEscape("\\x%02x", static_cast<unsigned char>(text[start]));
  switch (*c) {
    case '\n':
      return "\\n";
    case '\r':
      return "\\r";
    case '\t':
      return "\\t";
    case '\\':
      return "\\\\";
  }
  if (!isInvisible(*c)) return std::string(text.substr(start, at - start));
  return *c < 0x80 ? hexEscape("\\x%02x", *c) : hexEscape("\\u%04x", *c);
}

}  // namespace

std::string escaped(std::string_view text, std::size_t limit) {
  std::string out;
  std::size_t at = 0;
  for (std::size_t characters = 0; at < text.size() && characters < limit; ++characters) {
    out += shown(text, at);
  }
  if (at < text.size()) out += "…";
  return out;
}

}  // namespace txt
