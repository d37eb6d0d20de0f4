#include "frontend/web/input/dom_keys.h"

#include <array>
#include <optional>
#include <utility>

#include "frontend/common/key_press.h"
#include "frontend/common/typed_character.h"
#include "text/utf8.h"

namespace frontend::web {
namespace {

constexpr std::array<std::pair<std::string_view, NamedKey>, 14> kNamedKeys = {{
    {"ArrowUp", NamedKey::up},
    {"ArrowDown", NamedKey::down},
    {"ArrowLeft", NamedKey::left},
    {"ArrowRight", NamedKey::right},
    {"Home", NamedKey::home},
    {"End", NamedKey::end},
    {"PageUp", NamedKey::pageUp},
    {"PageDown", NamedKey::pageDown},
    {"Insert", NamedKey::insert},
    {"Delete", NamedKey::del},
    {"Enter", NamedKey::enter},
    {"Escape", NamedKey::escape},
    {"Backspace", NamedKey::backspace},
    {"Tab", NamedKey::tab},
}};

// F1 to F12 by name; 0 for any other key.
int functionNumber(std::string_view key) {
  if (key.size() < 2 || key.size() > 3 || key[0] != 'F') return 0;
  int number = 0;
  for (const char digit : key.substr(1)) {
    if (digit < '0' || digit > '9') return 0;
    number = number * 10 + (digit - '0');
  }
  return number >= 1 && number <= 12 && key[1] != '0' ? number : 0;
}

int letterOf(std::string_view key) {
  if (key.size() != 1) return -1;
  const char c = key[0];
  if (c >= 'a' && c <= 'z') return c - 'a';
  if (c >= 'A' && c <= 'Z') return c - 'A';
  return -1;
}

// "KeyA" to "KeyZ": the place of a to z on a US keyboard, whatever the layout prints there.
int placeOf(std::string_view code) {
  if (code.size() != 4 || !code.starts_with("Key") || code[3] < 'A' || code[3] > 'Z') return -1;
  return code[3] - 'A';
}

KeyPress pressOf(const DomKeyEvent& event) {
  KeyPress press;
  press.modifiers = {event.ctrl && !event.altGraph, event.alt && !event.altGraph, event.shift};
  for (const auto& [name, named] : kNamedKeys) {
    if (event.key == name) press.named = named;
  }
  if (const int number = functionNumber(event.key)) {
    press.named = NamedKey::function;
    press.functionNumber = number;
  }
  press.letter = letterOf(event.key);
  press.letterPlace = placeOf(event.code);
  return press;
}

// The one character a key types ("a", "ä", " "), none for names such as "Shift" or "Dead".
std::optional<std::uint8_t> typedCharacter(std::string_view key) {
  std::size_t at = 0;
  const std::optional<char32_t> character = txt::decodeUtf8(key, at);
  if (!character || at != key.size()) return std::nullopt;
  return typedCharacterToCp437(*character);
}

}  // namespace

DomKeyResult translateDomKey(const DomKeyEvent& event) {
  const KeyPress press = pressOf(event);
  const KeyAction action = keyAction(press);
  DomKeyResult result;
  result.toggleFullScreen = action.toggleFullScreen;
  if (action.code) {
    result.keys.push_back(*action.code);
  } else if (!action.toggleFullScreen && !press.modifiers.ctrl) {
    if (const auto byte = typedCharacter(event.key)) {
      result.keys.emplace_back(1, static_cast<char>(*byte));
    }
  }
  return result;
}

}  // namespace frontend::web
