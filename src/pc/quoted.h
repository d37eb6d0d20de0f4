#pragma once
// Text from outside (a key script, a path) as a message may repeat it: short, and
// unable to reach the user's terminal as control sequences.
#include <cstddef>
#include <string>
#include <string_view>

namespace pc {

inline constexpr std::size_t kQuotedCharacters = 40;

// `text` in single quotes, cut to kQuotedCharacters characters ("…" marks the cut).
// Control and invisible formatting characters are shown as escapes (\n, \t, \\,
// \x1b, \u202e), and each byte that is not part of well-formed UTF-8 as \xNN.
std::string quoted(std::string_view text);

}  // namespace pc
