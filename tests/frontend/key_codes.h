#pragma once
// Key codes as the tests write them, in the BIOS's names (pc/interface/keyboard.h):
// ext(kUp) is cursor up (0 + scan code), ch(kEnter) Enter, altLetter('x') Alt+X.
#include <string>
#include <vector>

#include "pc/interface/keyboard.h"

namespace frontend_test {

using KeyCodes = std::vector<std::string>;

inline std::string ext(int scan) {
  return pc::extendedKey(static_cast<unsigned char>(scan));
}
inline std::string ch(int code) {
  return std::string(1, static_cast<char>(code));
}
// Alt with the key at the place of `letter` on a US keyboard.
inline std::string altLetter(char letter) {
  return ext(pc::bios::kLetterScan[static_cast<std::size_t>(letter - 'a')]);
}

}  // namespace frontend_test
