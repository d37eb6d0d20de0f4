#include "frontend/common/key_press.h"

#include "pc/interface/keyboard.h"

namespace frontend {
namespace {

using namespace pc::bios;

std::string extended(std::uint8_t scan) {
  return pc::extendedKey(scan);
}

std::optional<std::string> navigationKey(const KeyPress& press) {
  const bool ctrl = press.modifiers.ctrl;
  switch (press.named) {
    case NamedKey::up:
      return extended(kUp);
    case NamedKey::down:
      return extended(kDown);
    case NamedKey::left:
      return extended(ctrl ? kCtrlLeft : kLeft);
    case NamedKey::right:
      return extended(ctrl ? kCtrlRight : kRight);
    case NamedKey::home:
      return extended(ctrl ? kCtrlHome : kHome);
    case NamedKey::end:
      return extended(ctrl ? kCtrlEnd : kEnd);
    case NamedKey::pageUp:
      return extended(ctrl ? kCtrlPgUp : kPgUp);
    case NamedKey::pageDown:
      return extended(ctrl ? kCtrlPgDn : kPgDn);
    case NamedKey::insert:
      return extended(kIns);
    case NamedKey::del:
      return extended(kDel);
    case NamedKey::function:
      if (press.functionNumber < 1 || press.functionNumber > 12) return std::nullopt;
      return extended(functionKeyScan(press.functionNumber));
    default:
      return std::nullopt;
  }
}

std::optional<std::string> controlKey(const KeyPress& press) {
  switch (press.named) {
    case NamedKey::enter:
      return std::string(1, kEnter);
    case NamedKey::escape:
      return std::string(1, kEsc);
    case NamedKey::backspace:
      return std::string(1, kBackspace);
    case NamedKey::tab:
      return press.modifiers.shift ? extended(kShiftTab) : std::string(1, kTab);
    default:
      break;
  }
  if (press.modifiers.ctrl && press.letter >= 0 && press.letter < 26) {
    return std::string(1, ctrlLetter(static_cast<char>('A' + press.letter)));
  }
  return std::nullopt;
}

}  // namespace

KeyAction keyAction(const KeyPress& press) {
  const KeyModifiers& m = press.modifiers;
  KeyAction action;
  if (m.alt && press.named == NamedKey::enter) {
    action.toggleFullScreen = true;
    return action;
  }
  if (m.alt && !m.ctrl && press.letterPlace >= 0 && press.letterPlace < 26) {
    // By the key's place, as the BIOS numbers it.
    action.code = extended(kLetterScan[press.letterPlace]);
    action.altLetter = true;
    return action;
  }
  action.code = navigationKey(press);
  if (!action.code) action.code = controlKey(press);
  return action;
}

}  // namespace frontend
