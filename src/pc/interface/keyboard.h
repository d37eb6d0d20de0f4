#pragma once
// Key codes as the BIOS delivers them: one character for an ordinary key, or the
// character 0 followed by the scan code for an extended key. The scan codes are
// written here once; every table of keys cites them.
#include <array>
#include <cstdint>
#include <string>

namespace pc {

namespace bios {

// Characters of the keys that type a control code.
inline constexpr char kBackspace = 8, kTab = 9, kEnter = 13, kEsc = 27;

// Ctrl+letter types the letter's place in the alphabet: Ctrl+A 1 to Ctrl+Z 26.
inline constexpr char ctrlLetter(char capital) {
  return static_cast<char>(capital - 'A' + 1);
}

// Scan codes of the extended keys (the second byte of a 0 + scan code key).
enum Scan : std::uint8_t {
  kShiftTab = 15,
  kF1 = 59,  // F1 to F10 are 59 to 68
  kHome = 71,
  kUp = 72,
  kPgUp = 73,
  kLeft = 75,
  kRight = 77,
  kEnd = 79,
  kDown = 80,
  kPgDn = 81,
  kIns = 82,
  kDel = 83,
  kCtrlLeft = 115,
  kCtrlRight = 116,
  kCtrlEnd = 117,
  kCtrlPgDn = 118,
  kCtrlHome = 119,
  kCtrlPgUp = 132,
  kF11 = 133,
  kF12 = 134,
};

inline constexpr std::uint8_t functionKeyScan(int number) {  // F1 .. F12
  return number <= 10 ? static_cast<std::uint8_t>(kF1 + number - 1)
                      : static_cast<std::uint8_t>(kF11 + number - 11);
}

// Scan codes of the letter keys a to z, by their place on the keyboard (US names):
// Alt+letter is 0 + the scan code of the letter's key.
inline constexpr std::array<std::uint8_t, 26> kLetterScan = {30, 48, 46, 32, 18, 33, 34, 35, 23,
                                                             36, 37, 38, 50, 49, 24, 25, 16, 19,
                                                             31, 20, 22, 47, 17, 45, 21, 44};

}  // namespace bios

// Extended key code: character 0, then the scan code.
inline std::string extendedKey(unsigned char scanCode) {
  return std::string{'\0', static_cast<char>(scanCode)};
}

}  // namespace pc
