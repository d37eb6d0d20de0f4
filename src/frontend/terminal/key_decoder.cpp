#include "frontend/terminal/key_decoder.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "frontend/common/typed_character.h"
#include "pc/interface/keyboard.h"
#include "text/utf8.h"

namespace frontend::terminal {
namespace {

using namespace pc::bios;

// Longest sequence taken, Esc to final byte; a longer one is dropped up to its final
// byte, so that bytes without an end cost no more than their reading.
constexpr std::size_t kLongestSequence = 32;
// Parameters past this name no key; counting stops there, so no digit run overflows.
constexpr int kLargestParameter = 9999;

struct Csi {
  int number = 1;    // first parameter (1 when absent)
  int modifier = 1;  // second parameter, xterm style: 1 + shift 1 + alt 2 + ctrl 4
  bool ctrl() const { return modifier >= 1 && ((modifier - 1) & 4) != 0; }
};

// "n" or "n;m" of decimal digits; anything else (signs, private markers, more
// parameters) is a sequence of no key we know.
std::optional<Csi> parseParameters(std::string_view text) {
  int values[2] = {1, 1};
  std::size_t index = 0;
  bool digits = false;
  for (const char c : text) {
    if (c == ';' && index == 0) {
      index = 1;
      digits = false;
    } else if (c >= '0' && c <= '9') {
      int& value = values[index];
      value = digits ? std::min(value * 10 + (c - '0'), kLargestParameter + 1) : c - '0';
      digits = true;
    } else {
      return std::nullopt;
    }
  }
  if (std::max(values[0], values[1]) > kLargestParameter) return std::nullopt;
  return Csi{values[0], values[1]};
}

bool isParameterOrIntermediate(char c) {
  return c >= 0x20 && c <= 0x3F;
}

bool isFinalByte(char c) {
  return c >= 0x40 && c <= 0x7E;
}

struct SequenceKey {
  int code;  // the final byte, or the number before "~"
  std::uint8_t plain, withCtrl;
};

// "ESC [ ... final" and "ESC O final" (xterm, application mode).
constexpr SequenceKey kFinalKeys[] = {
    {'A', kUp, kUp},         {'B', kDown, kDown},         {'C', kRight, kCtrlRight},
    {'D', kLeft, kCtrlLeft}, {'H', kHome, kCtrlHome},     {'F', kEnd, kCtrlEnd},
    {'P', kF1, kF1},         {'Q', kF1 + 1, kF1 + 1},     {'R', kF1 + 2, kF1 + 2},
    {'S', kF1 + 3, kF1 + 3}, {'Z', kShiftTab, kShiftTab},
};

// "ESC [ n ~" (vt220, tmux, rxvt); rxvt ends the Ctrl forms with "^" instead.
constexpr SequenceKey kTildeKeys[] = {
    {1, kHome, kCtrlHome},  {7, kHome, kCtrlHome},  {4, kEnd, kCtrlEnd},    {8, kEnd, kCtrlEnd},
    {2, kIns, kIns},        {3, kDel, kDel},        {5, kPgUp, kCtrlPgUp},  {6, kPgDn, kCtrlPgDn},
    {11, kF1, kF1},         {12, kF1 + 1, kF1 + 1}, {13, kF1 + 2, kF1 + 2}, {14, kF1 + 3, kF1 + 3},
    {15, kF1 + 4, kF1 + 4}, {17, kF1 + 5, kF1 + 5}, {18, kF1 + 6, kF1 + 6}, {19, kF1 + 7, kF1 + 7},
    {20, kF1 + 8, kF1 + 8}, {21, kF1 + 9, kF1 + 9}, {23, kF11, kF11},       {24, kF12, kF12},
};

template <std::size_t N>
std::uint8_t lookUp(const SequenceKey (&table)[N], int code, bool ctrl) {
  for (const SequenceKey& key : table) {
    if (key.code == code) return ctrl ? key.withCtrl : key.plain;
  }
  return 0;
}

// The key of "ESC [ params final" or "ESC O final"; 0 for a sequence we do not know.
std::uint8_t scanOfSequence(const Csi& csi, char final) {
  if (final == '~' || final == '^')
    return lookUp(kTildeKeys, csi.number, csi.ctrl() || final == '^');
  return lookUp(kFinalKeys, final, csi.ctrl());
}

bool isLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

unsigned char letterScan(char c) {
  const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return kLetterScan[static_cast<std::size_t>(lower - 'a')];
}

// Code of a single byte below 128: Enter arrives as CR, Backspace mostly as DEL.
std::optional<std::string> keyOfByte(unsigned char byte) {
  if (byte == 0) return std::nullopt;  // Ctrl+Space has no DOS key of its own
  if (byte == 0x7F) return std::string(1, '\b');
  return std::string(1, static_cast<char>(byte));
}

}  // namespace

void KeyDecoder::feed(std::string_view bytes) {
  buffer_.append(bytes);
  decode(false);
}

std::vector<std::string> KeyDecoder::takeKeys() {
  std::vector<std::string> keys;
  keys.swap(keys_);
  return keys;
}

void KeyDecoder::flushPending() {
  dropping_ = false;
  decode(true);
}

std::size_t KeyDecoder::dropOne(std::size_t at) {
  const char byte = buffer_[at];
  if (isParameterOrIntermediate(byte)) return 1;
  dropping_ = false;
  return isFinalByte(byte) ? 1 : 0;  // the final byte ends it; any other is a key
}

void KeyDecoder::decode(bool complete) {
  std::size_t at = 0;
  while (at < buffer_.size()) {
    if (dropping_) {
      at += dropOne(at);
      continue;
    }
    const std::size_t used = decodeOne(at, complete);
    if (used == 0) break;
    at += used;
  }
  buffer_.erase(0, at);
}

std::size_t KeyDecoder::decodeOne(std::size_t at, bool complete) {
  const auto byte = static_cast<unsigned char>(buffer_[at]);
  if (byte == kEsc) return decodeEscape(at, complete);
  if (byte >= 0x80) return decodeUtf8(at, complete);
  if (auto key = keyOfByte(byte)) keys_.push_back(*key);
  return 1;
}

std::size_t KeyDecoder::decodeEscape(std::size_t at, bool complete) {
  const std::string_view rest = std::string_view(buffer_).substr(at);
  auto lone = [&] {
    keys_.emplace_back(1, kEsc);
    return std::size_t{1};
  };
  if (rest.size() < 2) return complete ? lone() : 0;
  const char second = rest[1];
  if (second == 'O') {  // SS3: cursor keys in application mode, F1 to F4
    if (rest.size() < 3) return complete ? lone() : 0;
    const char final = rest[2];
    const bool rxvtCtrl = final >= 'a' && final <= 'd';  // rxvt's Ctrl+cursor keys
    const Csi csi{1, rxvtCtrl ? 5 : 1};
    if (const unsigned char scan =
            scanOfSequence(csi, rxvtCtrl ? static_cast<char>(final - 32) : final)) {
      keys_.push_back(pc::extendedKey(scan));
    }
    return 3;
  }
  if (second == '[') {
    if (rest.size() >= 3 && rest[2] == '[') {  // the Linux console's F1 to F5: ESC [ [ A..E
      if (rest.size() < 4) return complete ? lone() : 0;
      if (rest[3] >= 'A' && rest[3] <= 'E') {
        keys_.push_back(pc::extendedKey(static_cast<unsigned char>(kF1 + rest[3] - 'A')));
      }
      return 4;
    }
    std::size_t end = 2;  // parameter and intermediate bytes, then the final byte
    const std::size_t limit = std::min(rest.size(), kLongestSequence);
    while (end < limit && isParameterOrIntermediate(rest[end])) ++end;
    if (end == kLongestSequence) {  // overlong: dropped with what follows up to its end
      dropping_ = true;
      return end;
    }
    if (end == rest.size()) return complete ? lone() : 0;
    const char final = rest[end];
    if (!isFinalByte(final)) return lone();  // broken: the Esc alone, rest as typed
    if (auto csi = parseParameters(rest.substr(2, end - 2))) {
      if (const unsigned char scan = scanOfSequence(*csi, final)) {
        keys_.push_back(pc::extendedKey(scan));
      }
    }
    return end + 1;
  }
  if (isLetter(second)) {  // the terminal's Meta: Esc before the letter
    keys_.push_back(pc::extendedKey(letterScan(second)));
    return 2;
  }
  return lone();
}

std::size_t KeyDecoder::decodeUtf8(std::size_t at, bool complete) {
  const auto lead = static_cast<unsigned char>(buffer_[at]);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (buffer_.size() - at < length && !complete) return 0;
  std::size_t next = at;
  const std::optional<char32_t> character = txt::decodeUtf8(buffer_, next);
  if (!character) return 1;  // a stray byte: dropped
  if (const auto byte = frontend::typedCharacterToCp437(*character)) {
    keys_.emplace_back(1, static_cast<char>(*byte));
  }
  return next - at;
}

}  // namespace frontend::terminal
