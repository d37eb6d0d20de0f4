#include "pc/interface/cp437.h"

#include <array>
#include <unordered_map>

#include "text/utf8.h"

namespace pc {
namespace {

constexpr std::array<char32_t, 256> kUnicode = {
#include "pc/interface/cp437_table.inc"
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

std::string cp437ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char b : bytes) txt::appendUtf8(out, cp437ToUnicode(static_cast<std::uint8_t>(b)));
  return out;
}

std::optional<std::string> utf8ToCp437Strict(std::string_view utf8) {
  std::string out;
  std::size_t at = 0;
  while (at < utf8.size()) {
    const auto c = txt::decodeUtf8(utf8, at);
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
    const auto c = txt::decodeUtf8(utf8, at);
    const auto byte = c ? unicodeToCp437(*c) : std::nullopt;
    out += byte ? static_cast<char>(*byte) : '?';
  }
  return out;
}

}  // namespace pc
