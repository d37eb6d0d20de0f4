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
// A whole message from elsewhere (a library's) that may carry outside text.
inline constexpr std::size_t kEscapedMessageCharacters = 200;

// `text` cut to `limit` characters ("…" marks the cut). Control and invisible
// formatting characters are shown as escapes (\n, \t, \\, \x1b, \u202e), and each
// byte that is not part of well-formed UTF-8 as \xNN.
std::string escaped(std::string_view text, std::size_t limit);

// The same in single quotes: a piece of outside text inside a message of our own.
inline std::string quoted(std::string_view text, std::size_t limit = kQuotedCharacters) {
  return "'" + escaped(text, limit) + "'";
}

inline std::string quotedPath(std::string_view path) {
  return quoted(path, kQuotedPathCharacters);
}

}  // namespace txt
