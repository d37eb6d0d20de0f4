#pragma once
// Input from outside, made safe to echo in a message: cut short, control bytes and
// bytes that are no UTF-8 written as \xNN escapes, between single quotes.
#include <cstddef>
#include <string>
#include <string_view>

namespace codes {

inline constexpr std::size_t kShownInputLimit = 40;  // characters shown before "…"

std::string shownInput(std::string_view text);

}  // namespace codes
