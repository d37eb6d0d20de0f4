#pragma once
// Key codes as the tests write them: ext(72) is cursor up (0 + scan code), ch(13) Enter.
#include <string>
#include <vector>

#include "pc/keyboard.h"

namespace frontend_test {

using KeyCodes = std::vector<std::string>;

inline std::string ext(int scan) {
  return pc::extendedKey(static_cast<unsigned char>(scan));
}
inline std::string ch(int code) {
  return std::string(1, static_cast<char>(code));
}

}  // namespace frontend_test
