#pragma once
// A key press as the BIOS turns it into a key code, whichever host reported it: keys
// that type no character (cursor block, function keys, Enter, Esc, ...) by name,
// Ctrl+letter by the letter the layout gives, Alt+letter by the key's place. The
// window and the page both describe their key events this way.
#include <optional>
#include <string>

namespace frontend {

enum class NamedKey {
  none,  // a key that types a character, or one the program never sees
  up,
  down,
  left,
  right,
  home,
  end,
  pageUp,
  pageDown,
  insert,
  del,
  enter,
  escape,
  backspace,
  tab,
  function,  // F1 to F12: functionNumber
};

// Ctrl and Alt as the program sees them: AltGr, which types characters, is neither.
struct KeyModifiers {
  bool ctrl = false;
  bool alt = false;
  bool shift = false;
};

struct KeyPress {
  NamedKey named = NamedKey::none;
  int functionNumber = 0;  // 1 to 12 for NamedKey::function
  int letter = -1;         // 0 to 25: the letter a to z the layout gives the key
  int letterPlace = -1;    // 0 to 25: the key at the place of a to z on a US keyboard
  KeyModifiers modifiers;
};

struct KeyAction {
  std::optional<std::string> code;  // the key code for the keyboard buffer
  bool toggleFullScreen = false;    // Alt+Enter
  bool altLetter = false;           // Alt+letter: the character the key may also type is not
};

// What the press does before any character it types; no code and no toggle: only
// its character (if any) counts.
KeyAction keyAction(const KeyPress& press);

}  // namespace frontend
