#include "pc/cp437.h"

#include <array>
#include <unordered_map>

namespace pc {
namespace {

constexpr std::array<char32_t, 256> kUnicode = {
#include "pc/cp437_table.inc"
};

const std::unordered_map<char32_t, std::uint8_t>& reverseTable() {
  static const auto table = [] {
    std::unordered_map<char32_t, std::uint8_t> map;
    for (int b = 255; b >= 0; --b)
      map[kUnicode[static_cast<std::size_t>(b)]] = static_cast<std::uint8_t>(b);
    for (int b = 1; b < 32; ++b) map[static_cast<char32_t>(b)] = static_cast<std::uint8_t>(b);
    map[0] = 0;
    map[0x7F] = 0x7F;
    map[U' '] = 0x20;
    map[0x00DF] = 0xE1;  // sharp s shares the glyph of the Greek beta
    map[0x03B2] = 0xE1;
    return map;
  }();
  return table;
}

}  // namespace

char32_t cp437ToUnicode(std::uint8_t byte) {
  return kUnicode[byte];
}

std::optional<std::uint8_t> unicodeToCp437(char32_t character) {
  const auto& table = reverseTable();
  const auto it = table.find(character);
  if (it == table.end()) return std::nullopt;
  return it->second;
}

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::optional<char32_t> decodeUtf8(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  int extra = 0;
  char32_t value = 0;
  if (lead < 0x80) {
    value = lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    value = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    value = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    value = lead & 0x07;
  } else {
    ++at;
    return std::nullopt;
  }
  if (at + static_cast<std::size_t>(extra) >= text.size() && extra > 0) {
    at = text.size();
    return std::nullopt;
  }
  for (int i = 1; i <= extra; ++i) {
    const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
    if ((next & 0xC0) != 0x80) {
      at += static_cast<std::size_t>(i);
      return std::nullopt;
    }
    value = (value << 6) | (next & 0x3F);
  }
  at += static_cast<std::size_t>(extra) + 1;
  return value;
}

std::string cp437ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char b : bytes) appendUtf8(out, cp437ToUnicode(static_cast<std::uint8_t>(b)));
  return out;
}

std::optional<std::string> utf8ToCp437Strict(std::string_view utf8) {
  std::string out;
  std::size_t at = 0;
  while (at < utf8.size()) {
    const auto c = decodeUtf8(utf8, at);
    if (!c) return std::nullopt;
    const auto byte = unicodeToCp437(*c);
    if (!byte) return std::nullopt;
    out += static_cast<char>(*byte);
  }
  return out;
}

std::string utf8ToCp437(std::string_view utf8) {
  std::string out;
  std::size_t at = 0;
  while (at < utf8.size()) {
    const auto c = decodeUtf8(utf8, at);
    const auto byte = c ? unicodeToCp437(*c) : std::nullopt;
    out += byte ? static_cast<char>(*byte) : '?';
  }
  return out;
}

}  // namespace pc
