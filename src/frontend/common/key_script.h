#pragma once
// The key script of --keys and --keys-file: tokens separated by blanks.
//   Esc Enter Space Tab Backspace Up Down Left Right Home End PgUp PgDn Ins Del
//   F1..F10 CtrlLeft CtrlRight CtrlHome CtrlEnd CtrlPgUp CtrlPgDn AltX Ctrl+A..Ctrl+Z
//   x            one character types itself (UTF-8 in the script, CP437 in the program)
//   "text"       types each character
//   TOKEN*N      repeats a token N times
//   wait:SECONDS advances the clock        snap:FILE.png  text:FILE  capture the screen
//   mouse:DX,DY  moves the mouse (mickeys) click:left|right|both presses buttons
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace frontend {

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct KeyToken {
  enum class Kind { key, wait, snap, text, mouse, click };
  Kind kind = Kind::key;
  std::string key;                // Kind::key: the key code (CP437 char, or 0 + scan code)
  std::int64_t milliseconds = 0;  // Kind::wait
  std::string path;               // Kind::snap, Kind::text
  int dx = 0, dy = 0;             // Kind::mouse, in mickeys
  std::uint16_t buttons = 0;      // Kind::click: bit 0 left, bit 1 right
};

// Parses a whole script; ScriptError names the first token that is not understood.
std::vector<KeyToken> parseKeyScript(std::string_view script);

// The key code of a named key ("Up", "Ctrl+A", ...), or empty when there is none.
std::string namedKeyCode(std::string_view name);

}  // namespace frontend
