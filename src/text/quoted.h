#pragma once
// Text from outside (a key script, a path, an option's value) as a message may repeat
// it: short, and unable to reach the user's terminal as control sequences.
#include <cstddef>
#include <string>
#include <string_view>

namespace txt {

inline constexpr std::size_t kQuotedCharacters = 40;
// A path gets more room, so that the part that tells files apart is mostly seen.
inline constexpr std::size_t kQuotedPathCharacters = 100;

// `text` in single quotes, cut to `limit` characters ("…" marks the cut). Control and
// invisible formatting characters are shown as escapes (\n, \t, \\, \x1b, \u202e), and
// each byte that is not part of well-formed UTF-8 as \xNN.
std::string quoted(std::string_view text, std::size_t limit = kQuotedCharacters);

inline std::string quotedPath(std::string_view path) {
  return quoted(path, kQuotedPathCharacters);
}

}  // namespace txt
