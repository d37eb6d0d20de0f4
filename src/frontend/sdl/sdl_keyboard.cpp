/*
 * Turns SDL key and text events into the byte strings that go to the keyboard buffer. A key event
 * is reduced to a KeyPress (modifiers, named key, letter), from which keyAction decides the code,
 * if there is one. Text events are decoded from UTF-8 character by character. The two paths share
 * only swallowText_, so events must be passed in the order SDL delivers them.
 */
#include "frontend/sdl/sdl_keyboard.h"

#include <optional>
#include <string_view>

#include "frontend/common/key_press.h"
#include "frontend/common/typed_character.h"
#include "text/utf8.h"

namespace frontend::sdl {
namespace {

// AltGr (right Alt, or Ctrl+Alt as some systems report it) types characters; only
// the left Alt key is Alt for the program.
KeyModifiers modifiersOf(Uint16 mod) {
  const bool altGr = (mod & (KMOD_RALT | KMOD_MODE)) != 0;
  // While AltGr is held, Ctrl and left Alt both count as up, so a Ctrl reported along with it
  // cannot turn a typed character into a control code. Shift is kept.
  return {(mod & KMOD_CTRL) != 0 && !altGr, (mod & KMOD_LALT) != 0 && !altGr,
          (mod & KMOD_SHIFT) != 0};
}

// The keypad without Num Lock is a second cursor block; with it, its digits come as text.
NamedKey keypadAsCursorKey(SDL_Keycode sym) {
  switch (sym) {
    case SDLK_KP_8:
      return NamedKey::up;
    case SDLK_KP_2:
      return NamedKey::down;
    case SDLK_KP_4:
      return NamedKey::left;
    case SDLK_KP_6:
      return NamedKey::right;
    case SDLK_KP_7:
      return NamedKey::home;
    case SDLK_KP_1:
      return NamedKey::end;
    case SDLK_KP_9:
      return NamedKey::pageUp;
    case SDLK_KP_3:
      return NamedKey::pageDown;
    case SDLK_KP_0:
      return NamedKey::insert;
    case SDLK_KP_PERIOD:
      return NamedKey::del;
    default:
      return NamedKey::none;
  }
}

NamedKey namedKey(SDL_Keycode sym) {
  switch (sym) {
    case SDLK_UP:
      return NamedKey::up;
    case SDLK_DOWN:
      return NamedKey::down;
    case SDLK_LEFT:
      return NamedKey::left;
    case SDLK_RIGHT:
      return NamedKey::right;
    case SDLK_HOME:
      return NamedKey::home;
    case SDLK_END:
      return NamedKey::end;
    case SDLK_PAGEUP:
      return NamedKey::pageUp;
    case SDLK_PAGEDOWN:
      return NamedKey::pageDown;
    case SDLK_INSERT:
      return NamedKey::insert;
    case SDLK_DELETE:
      return NamedKey::del;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return NamedKey::enter;
    case SDLK_ESCAPE:
      return NamedKey::escape;
    case SDLK_BACKSPACE:
      return NamedKey::backspace;
    case SDLK_TAB:
      return NamedKey::tab;
    default:
      break;
  }
  // SDL numbers F1 to F12 consecutively, which pressOf also relies on: F3 gives 2 + 1 = 3.
  if (sym >= SDLK_F1 && sym <= SDLK_F12) return NamedKey::function;
  return NamedKey::none;
}

KeyPress pressOf(const SDL_Keysym& key) {
  KeyPress press;
  press.modifiers = modifiersOf(key.mod);
  press.named = namedKey(key.sym);
  if (press.named == NamedKey::function) press.functionNumber = key.sym - SDLK_F1 + 1;
  const NamedKey cursor = keypadAsCursorKey(key.sym);
  // With Num Lock on, the press stays unnamed and the digit is left to onText.
  if (cursor != NamedKey::none && (key.mod & KMOD_NUM) == 0) press.named = cursor;
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) press.letter = key.sym - SDLK_a;
  // The letter follows the layout, the place follows the physical key: on a French keyboard the
  // key marked A gives letter 0 but place 16, where a US keyboard has Q.
  if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) {
    press.letterPlace = key.scancode - SDL_SCANCODE_A;
  }
  return press;
}

}  // namespace

SdlKeyboard::Result SdlKeyboard::onKeyDown(const SDL_Keysym& key) {
  const KeyAction action = keyAction(pressOf(key));
  // Alt+letter's letter may also come as text, which must not count again.
  swallowText_ = action.altLetter;
  Result result;
  result.toggleFullScreen = action.toggleFullScreen;
  if (action.code) result.keys.push_back(*action.code);
  return result;
}

SdlKeyboard::Result SdlKeyboard::onText(const char* utf8) {
  Result result;
  if (swallowText_) {
    // One text event is dropped at most. If none follows, the next key down sets the flag afresh.
    swallowText_ = false;
    return result;
  }
  const std::string_view text(utf8);
  std::size_t at = 0;
  while (at < text.size()) {
    const std::optional<char32_t> character = txt::decodeUtf8(text, at);  // advances `at`
    // Skipping a bad sequence ends only because the decoder has moved `at` on.
    if (!character) continue;
    const std::optional<std::uint8_t> byte = typedCharacterToCp437(*character);
    if (byte) result.keys.emplace_back(1, static_cast<char>(*byte));
  }
  return result;
}

}  // namespace frontend::sdl
