#pragma once
// Keys from the page's keydown events as DOS key codes, the way the window turns
// SDL's: named keys (ArrowUp, F1, Enter, ...) and Ctrl+letter, Alt+letter by the
// key's place (KeyA ... KeyZ), and otherwise the character the layout types, in
// code page 437 (German "ä" is 132).
#include <string>
#include <string_view>
#include <vector>

namespace frontend::web {

struct DomKeyEvent {
  std::string_view key;   // KeyboardEvent.key: "a", "ä", "ArrowUp", "Dead", ...
  std::string_view code;  // KeyboardEvent.code: the key's place, "KeyA", "Numpad8", ...
  bool ctrl = false;
  bool alt = false;
  bool shift = false;
  bool altGraph = false;  // getModifierState("AltGraph"): Ctrl and Alt type characters
};

struct DomKeyResult {
  std::vector<std::string> keys;  // key codes for the keyboard buffer
  bool toggleFullScreen = false;  // Alt+Enter
  bool taken() const { return toggleFullScreen || !keys.empty(); }
};

DomKeyResult translateDomKey(const DomKeyEvent& event);

}  // namespace frontend::web
