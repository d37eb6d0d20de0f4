#pragma once
// Keys from SDL events as DOS key codes. Special keys come from key events (0 + scan
// code, control characters, Ctrl+letter, Alt+letter), typed characters from text
// input events converted to code page 437. SDL sends some keys twice, as a key event
// and as a text event (Alt+letter, keypad digits): each counts once.
#include <SDL.h>

#include <string>
#include <vector>

namespace frontend::sdl {

class SdlKeyboard {
 public:
  struct Result {
    std::vector<std::string> keys;  // key codes for the keyboard buffer
    bool toggleFullScreen = false;  // Alt+Enter
  };

  Result onKeyDown(const SDL_Keysym& key);
  Result onText(const char* utf8);

 private:
  bool swallowText_ = false;  // the key event already stood for the text that follows
};

}  // namespace frontend::sdl
