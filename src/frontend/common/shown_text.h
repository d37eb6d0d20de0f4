#pragma once
// Text from outside (a file name, a token) as a message may quote it: cut short, and
// control bytes or broken UTF-8 shown as visible escapes, so that nothing in it can
// steer the user's terminal.
#include <cstddef>
#include <string>
#include <string_view>

namespace frontend {

std::string shownText(std::string_view text, std::size_t limit = 60);
// A file name gets more room, so that the part that tells files apart is mostly seen.
inline std::string shownPath(std::string_view path) {
  return shownText(path, 160);
}

}  // namespace frontend
