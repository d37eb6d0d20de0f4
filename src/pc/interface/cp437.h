#pragma once
// Code page 437, the adapter's character set, and its mapping to Unicode.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pc {

// The character a byte shows on screen (control codes as their glyphs, 0 as a blank).
char32_t cp437ToUnicode(std::uint8_t byte);
// The byte that shows a character, if code page 437 has one.
std::optional<std::uint8_t> unicodeToCp437(char32_t character);

std::string cp437ToUtf8(std::string_view bytes);
// Converts UTF-8 text to code page 437; characters without a form become '?'.
std::string utf8ToCp437(std::string_view utf8);
// Like utf8ToCp437 but reports the first character that has no CP437 form.
std::optional<std::string> utf8ToCp437Strict(std::string_view utf8);

// The program's German texts are kept readable in the source as UTF-8 and turned
// into the code page 437 bytes the screen shows.
inline std::string cp437(std::string_view utf8) {
  return utf8ToCp437(utf8);
}

}  // namespace pc
