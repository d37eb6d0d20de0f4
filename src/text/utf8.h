#pragma once
// UTF-8, the encoding of everything farbcode reads and writes outside the PC.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace txt {

// Appends one character as UTF-8.
void appendUtf8(std::string& out, char32_t character);
// Decodes the well-formed UTF-8 character at `at` and advances past it. A byte that
// does not start one (a stray or cut-off sequence, an overlong form, a surrogate, a
// value beyond U+10FFFF) gives nullopt and `at` advances by that byte alone.
std::optional<char32_t> decodeUtf8(std::string_view text, std::size_t& at);

}  // namespace txt
