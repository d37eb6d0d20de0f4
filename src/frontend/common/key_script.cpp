#include "frontend/common/key_script.h"

#include <charconv>
#include <cmath>
#include <map>

#include "pc/cp437.h"
#include "pc/keyboard.h"

namespace frontend {
namespace {

const std::map<std::string, std::string, std::less<>>& namedKeys() {
  static const auto table = [] {
    std::map<std::string, std::string, std::less<>> keys = {
        {"Esc", "\x1b"},
        {"Enter", "\r"},
        {"Space", " "},
        {"Tab", "\t"},
        {"Backspace", "\b"},
        {"Up", pc::extendedKey(72)},
        {"Down", pc::extendedKey(80)},
        {"Left", pc::extendedKey(75)},
        {"Right", pc::extendedKey(77)},
        {"Home", pc::extendedKey(71)},
        {"End", pc::extendedKey(79)},
        {"PgUp", pc::extendedKey(73)},
        {"PgDn", pc::extendedKey(81)},
        {"Ins", pc::extendedKey(82)},
        {"Del", pc::extendedKey(83)},
        {"CtrlLeft", pc::extendedKey(115)},
        {"CtrlRight", pc::extendedKey(116)},
        {"CtrlHome", pc::extendedKey(119)},
        {"CtrlEnd", pc::extendedKey(117)},
        {"CtrlPgUp", pc::extendedKey(132)},
        {"CtrlPgDn", pc::extendedKey(118)},
        {"AltX", pc::extendedKey(45)},
    };
    for (int f = 1; f <= 10; ++f) {
      keys["F" + std::to_string(f)] = pc::extendedKey(static_cast<unsigned char>(58 + f));
    }
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
      keys[std::string("Ctrl+") + letter] = std::string(1, static_cast<char>(letter - 'A' + 1));
    }
    return keys;
  }();
  return table;
}

// Splits at blanks; a token that starts with a double quote runs to the closing one.
std::vector<std::string> splitTokens(std::string_view script) {
  std::vector<std::string> tokens;
  std::size_t at = 0;
  const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (at < script.size()) {
    if (isBlank(script[at])) {
      ++at;
      continue;
    }
    std::size_t end = at;
    if (script[at] == '"') {
      const std::size_t close = script.find('"', at + 1);
      if (close == std::string_view::npos) {
        throw ScriptError("Text ohne schließendes Anführungszeichen: " +
                          std::string(script.substr(at)));
      }
      end = close + 1;
    }
    while (end < script.size() && !isBlank(script[end])) ++end;
    tokens.emplace_back(script.substr(at, end - at));
    at = end;
  }
  return tokens;
}

[[noreturn]] void unknown(std::string_view token) {
  throw ScriptError("unbekannte Taste '" + std::string(token) + "'");
}

int parseInt(std::string_view text, std::string_view token) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) unknown(token);
  return value;
}

KeyToken keyToken(std::string code) {
  KeyToken t;
  t.kind = KeyToken::Kind::key;
  t.key = std::move(code);
  return t;
}

void appendTyped(std::string_view utf8, std::string_view token, std::vector<KeyToken>& out) {
  const auto bytes = pc::utf8ToCp437Strict(utf8);
  if (!bytes)
    throw ScriptError("key token '" + std::string(token) +
                      "' enthält ein Zeichen, das sich nicht tippen lässt");
  for (char c : *bytes) out.push_back(keyToken(std::string(1, c)));
}

bool isSingleCharacter(std::string_view text) {
  std::size_t at = 0;
  return !text.empty() && pc::decodeUtf8(text, at) && at == text.size();
}

void parseOne(std::string_view token, std::vector<KeyToken>& out) {
  if (const std::string code = namedKeyCode(token); !code.empty()) {
    out.push_back(keyToken(code));
    return;
  }
  if (token.size() >= 2 && token.front() == '"' && token.back() == '"') {
    appendTyped(token.substr(1, token.size() - 2), token, out);
    return;
  }
  if (isSingleCharacter(token)) {
    appendTyped(token, token, out);
    return;
  }
  const auto colon = token.find(':');
  if (colon == std::string_view::npos) unknown(token);
  const std::string_view verb = token.substr(0, colon);
  const std::string_view arg = token.substr(colon + 1);
  KeyToken t;
  if (verb == "wait") {
    double seconds = -1;
    const auto [end, error] = std::from_chars(arg.data(), arg.data() + arg.size(), seconds);
    if (arg.empty() || error != std::errc{} || end != arg.data() + arg.size() || !(seconds >= 0) ||
        seconds > 1e6) {
      unknown(token);
    }
    t.kind = KeyToken::Kind::wait;
    t.milliseconds = static_cast<std::int64_t>(std::llround(seconds * 1000));
  } else if (verb == "snap" || verb == "text") {
    if (arg.empty()) unknown(token);
    t.kind = verb == "snap" ? KeyToken::Kind::snap : KeyToken::Kind::text;
    t.path = std::string(arg);
  } else if (verb == "mouse") {
    const auto comma = arg.find(',');
    if (comma == std::string_view::npos) unknown(token);
    t.kind = KeyToken::Kind::mouse;
    t.dx = parseInt(arg.substr(0, comma), token);
    t.dy = parseInt(arg.substr(comma + 1), token);
    // A mouse reports 16-bit motion counts.
    if (t.dx < -32768 || t.dx > 32767 || t.dy < -32768 || t.dy > 32767) unknown(token);
  } else if (verb == "click") {
    t.kind = KeyToken::Kind::click;
    if (arg == "left") {
      t.buttons = 1;
    } else if (arg == "right") {
      t.buttons = 2;
    } else if (arg == "both") {
      t.buttons = 3;
    } else {
      unknown(token);
    }
  } else {
    unknown(token);
  }
  out.push_back(std::move(t));
}

}  // namespace

std::string namedKeyCode(std::string_view name) {
  const auto& keys = namedKeys();
  const auto it = keys.find(name);
  return it == keys.end() ? std::string() : it->second;
}

std::vector<KeyToken> parseKeyScript(std::string_view script) {
  std::vector<KeyToken> tokens;
  for (const std::string& raw : splitTokens(script)) {
    std::string_view token = raw;
    int repeat = 1;
    const auto star = token.rfind('*');
    if (star != std::string_view::npos && star > 0 && star + 1 < token.size() &&
        token.find_first_not_of("0123456789", star + 1) == std::string_view::npos) {
      repeat = parseInt(token.substr(star + 1), token);
      if (repeat > 100000) throw ScriptError("zu viele Wiederholungen in '" + raw + "'");
      token = token.substr(0, star);
    }
    std::vector<KeyToken> once;
    parseOne(token, once);
    for (int i = 0; i < repeat; ++i) tokens.insert(tokens.end(), once.begin(), once.end());
  }
  return tokens;
}

}  // namespace frontend
