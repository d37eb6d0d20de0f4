#include "frontend/sdl/sdl_keyboard.h"

#include <optional>
#include <string_view>

#include "frontend/common/bios_keys.h"
#include "frontend/common/typed_character.h"
#include "pc/keyboard.h"
#include "text/utf8.h"

namespace frontend::sdl {
namespace {

using namespace bios;

struct Modifiers {
  bool ctrl, alt, shift, numLock;
};

// AltGr (right Alt, or Ctrl+Alt as some systems report it) types characters; only
// the left Alt key is Alt for the program.
Modifiers modifiersOf(Uint16 mod) {
  const bool altGr = (mod & (KMOD_RALT | KMOD_MODE)) != 0;
  return {(mod & KMOD_CTRL) != 0 && !altGr, (mod & KMOD_LALT) != 0 && !altGr,
          (mod & KMOD_SHIFT) != 0, (mod & KMOD_NUM) != 0};
}

std::string extended(std::uint8_t scan) {
  return pc::extendedKey(scan);
}

// Cursor block and function keys, which never come as text.
std::optional<std::string> navigationKey(SDL_Keycode sym, const Modifiers& m) {
  switch (sym) {
    case SDLK_UP:
      return extended(kUp);
    case SDLK_DOWN:
      return extended(kDown);
    case SDLK_LEFT:
      return extended(m.ctrl ? kCtrlLeft : kLeft);
    case SDLK_RIGHT:
      return extended(m.ctrl ? kCtrlRight : kRight);
    case SDLK_HOME:
      return extended(m.ctrl ? kCtrlHome : kHome);
    case SDLK_END:
      return extended(m.ctrl ? kCtrlEnd : kEnd);
    case SDLK_PAGEUP:
      return extended(m.ctrl ? kCtrlPgUp : kPgUp);
    case SDLK_PAGEDOWN:
      return extended(m.ctrl ? kCtrlPgDn : kPgDn);
    case SDLK_INSERT:
      return extended(kIns);
    case SDLK_DELETE:
      return extended(kDel);
    default:
      break;
  }
  if (sym >= SDLK_F1 && sym <= SDLK_F12) return extended(functionKeyScan(sym - SDLK_F1 + 1));
  return std::nullopt;
}

// The keypad without Num Lock is a second cursor block; with it, its digits come as text.
std::optional<SDL_Keycode> keypadAsCursorKey(SDL_Keycode sym) {
  switch (sym) {
    case SDLK_KP_8:
      return SDLK_UP;
    case SDLK_KP_2:
      return SDLK_DOWN;
    case SDLK_KP_4:
      return SDLK_LEFT;
    case SDLK_KP_6:
      return SDLK_RIGHT;
    case SDLK_KP_7:
      return SDLK_HOME;
    case SDLK_KP_1:
      return SDLK_END;
    case SDLK_KP_9:
      return SDLK_PAGEUP;
    case SDLK_KP_3:
      return SDLK_PAGEDOWN;
    case SDLK_KP_0:
      return SDLK_INSERT;
    case SDLK_KP_PERIOD:
      return SDLK_DELETE;
    default:
      return std::nullopt;
  }
}

std::optional<std::string> controlKey(SDL_Keycode sym, const Modifiers& m) {
  switch (sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return std::string(1, '\r');
    case SDLK_ESCAPE:
      return std::string(1, '\x1b');
    case SDLK_BACKSPACE:
      return std::string(1, '\b');
    case SDLK_TAB:
      return m.shift ? extended(kShiftTab) : std::string(1, '\t');
    default:
      break;
  }
  if (m.ctrl && sym >= SDLK_a && sym <= SDLK_z) {  // Ctrl+letter: no text event follows
    return std::string(1, static_cast<char>(sym - SDLK_a + 1));
  }
  return std::nullopt;
}

}  // namespace

SdlKeyboard::Result SdlKeyboard::onKeyDown(const SDL_Keysym& key) {
  swallowText_ = false;
  const Modifiers m = modifiersOf(key.mod);
  Result result;
  if (m.alt && (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER)) {
    result.toggleFullScreen = true;
    return result;
  }
  if (m.alt && !m.ctrl && key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) {
    // By the key's place, as the BIOS numbers it; its letter may also come as text.
    result.keys.push_back(extended(kLetterScan[key.scancode - SDL_SCANCODE_A]));
    swallowText_ = true;
    return result;
  }
  SDL_Keycode sym = key.sym;
  if (auto cursor = keypadAsCursorKey(sym)) {
    if (m.numLock) return result;  // the digit comes as text
    sym = *cursor;
  }
  if (auto code = navigationKey(sym, m)) {
    result.keys.push_back(*code);
  } else if (auto control = controlKey(sym, m)) {
    result.keys.push_back(*control);
  }
  return result;
}

SdlKeyboard::Result SdlKeyboard::onText(const char* utf8) {
  Result result;
  if (swallowText_) {
    swallowText_ = false;
    return result;
  }
  const std::string_view text(utf8);
  std::size_t at = 0;
  while (at < text.size()) {
    const std::optional<char32_t> character = txt::decodeUtf8(text, at);  // advances `at`
    if (!character) continue;
    const std::optional<std::uint8_t> byte = typedCharacterToCp437(*character);
    if (byte) result.keys.emplace_back(1, static_cast<char>(*byte));
  }
  return result;
}

}  // namespace frontend::sdl
