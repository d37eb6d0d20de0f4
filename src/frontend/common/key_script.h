#pragma once
// The key script of --keys and --keys-file: tokens separated by blanks.
//   Esc Enter Space Tab Backspace Up Down Left Right Home End PgUp PgDn Ins Del
//   F1..F10 CtrlLeft CtrlRight CtrlHome CtrlEnd CtrlPgUp CtrlPgDn AltX Ctrl+A..Ctrl+Z
//   x            one character types itself (UTF-8 in the script, CP437 in the program)
//   "text"       types each character
//   TOKEN*N      repeats a token N times
//   wait:SECONDS advances the clock        snap:FILE.png  text:FILE  capture the screen
//   mouse:DX,DY  moves the mouse (mickeys) click:left|right|both presses buttons
// A script is checked whole before it runs and then played from its text token by
// token, so a repeat costs a count, not a copy.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace frontend {

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The most steps (keys, characters of texts, waits, captures, mouse actions) a script
// may ask for, repeats counted: a hundred times a session of a million keys.
inline constexpr std::uint64_t kMaxScriptSteps = 100'000'000;
// The longest wait a `wait:` asks for, in seconds.
inline constexpr int kMaxWaitSeconds = 1'000'000;

// One token as read from a script; the views point into the script's text.
struct KeyToken {
  enum class Kind { key, typed, wait, snap, text, mouse, click };
  Kind kind = Kind::key;
  std::string_view source;        // the token as written, for messages
  std::string_view key;           // Kind::key: the key code (CP437 char, or 0 + scan code)
  std::string_view typed;         // Kind::typed: UTF-8 characters, each typed as a key
  std::int64_t milliseconds = 0;  // Kind::wait
  std::string_view path;          // Kind::snap, Kind::text
  int dx = 0, dy = 0;             // Kind::mouse, in mickeys
  std::uint16_t buttons = 0;      // Kind::click: bit 0 left, bit 1 right
  std::uint64_t repeat = 1;       // TOKEN*N
  std::uint64_t steps = 1;        // steps of one repetition: a text's characters, else 1
};

// Reads the token that starts at or after `at` and moves `at` past it; nullopt at the
// end of the script. ScriptError names a token that is not understood.
std::optional<KeyToken> readToken(std::string_view script, std::size_t& at);

// The key code of the character of a typed text at `at`, advancing `at` past it;
// empty when code page 437 has no such character.
std::string typedKeyCode(std::string_view utf8, std::size_t& at);

// A script whose every token is understood and whose steps are counted.
class KeyScript {
 public:
  KeyScript() = default;
  const std::string& text() const { return text_; }
  std::uint64_t steps() const { return steps_; }

 private:
  friend KeyScript parseKeyScript(std::string script);
  std::string text_;
  std::uint64_t steps_ = 0;
};

// Checks a whole script; ScriptError names the first token that is not understood, or
// the one that takes the steps past kMaxScriptSteps.
KeyScript parseKeyScript(std::string script);

// The paths a script will write, each token's once, for checking before the program runs.
std::vector<std::string> capturePaths(const KeyScript& script);

// The key code of a named key ("Up", "Ctrl+A", ...), or empty when there is none.
std::string namedKeyCode(std::string_view name);

}  // namespace frontend
