#include "tstring/TSTRING.h"

#include <algorithm>

#include "pc/interface/failure.h"
#include "ttools/keys.h"

namespace {

// The umlaut pairs of code page 437 (small, capital).
constexpr unsigned char kSmallAe = 0x84, kCapitalAe = 0x8E;
constexpr unsigned char kSmallOe = 0x94, kCapitalOe = 0x99;
constexpr unsigned char kSmallUe = 0x81, kCapitalUe = 0x9A;
constexpr unsigned char kSharpS = 0xE1;

void requirePosition(std::int16_t position) {
  if (position < 1) throw pc::Failure(pc::kIllegalFunctionCall);
}

// The first `count` characters (all of them when the text is shorter).
std::string leftPart(const std::string& text, int count) {
  return text.substr(0, static_cast<std::size_t>(std::clamp<int>(count, 0, int(text.size()))));
}

// The characters from 1-based `position` to the end (nothing beyond the end).
std::string rightFrom(const std::string& text, int position) {
  if (position > int(text.size())) return {};
  return text.substr(static_cast<std::size_t>(position - 1));
}

// A position beyond the end counts as a member of any non-empty set, the way an
// empty character is found in every non-empty text.
bool inSet(const std::string& text, int position, const std::string& set) {
  if (position > int(text.size())) return !set.empty();
  return set.find(text[static_cast<std::size_t>(position - 1)]) != std::string::npos;
}

bool isSeparator(const std::string& text, int position) {
  return inSet(text, position, separatorChars);
}

unsigned char upperOf(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
  if (c == kSmallAe) return kCapitalAe;
  if (c == kSmallOe) return kCapitalOe;
  if (c == kSmallUe) return kCapitalUe;
  return c;
}

unsigned char lowerOf(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  if (c == kCapitalAe) return kSmallAe;
  if (c == kCapitalOe) return kSmallOe;
  if (c == kCapitalUe) return kSmallUe;
  return c;
}

bool isCapital(unsigned char c) {
  return lowerOf(c) != c;
}
bool isSmall(unsigned char c) {
  return upperOf(c) != c || c == kSharpS;
}

template <class Convert>
std::string mapBytes(const std::string& text, Convert convert) {
  std::string result = text;
  for (char& c : result) c = static_cast<char>(convert(static_cast<unsigned char>(c)));
  return result;
}

template <class Test>
std::int16_t noneMatch(const std::string& text, Test test) {
  const bool found = std::any_of(text.begin(), text.end(),
                                 [&](char c) { return test(static_cast<unsigned char>(c)); });
  return found ? 0 : 1;
}

}  // namespace

std::string padRight(const std::string& text, std::int16_t n) {
  if (int(text.size()) > n) throw pc::Failure(pc::kIllegalFunctionCall);
  return text + std::string(static_cast<std::size_t>(n - int(text.size())), ' ');
}

std::string insertText(const std::string& text, const std::string& insertion, std::int16_t position,
                       std::int16_t truncate) {
  requirePosition(position);
  std::string result = leftPart(text, position - 1) + insertion + rightFrom(text, position);
  if (truncate != 0) result.resize(text.size());
  return result;
}

std::string deleteText(const std::string& text, std::int16_t position, std::int16_t count,
                       std::int16_t pad) {
  requirePosition(position);
  const int rest = position + count;
  if (rest < 1) throw pc::Failure(pc::kIllegalFunctionCall);
  std::string result = leftPart(text, position - 1) + rightFrom(text, rest);
  if (pad != 0) {
    if (result.size() > text.size()) throw pc::Failure(pc::kIllegalFunctionCall);
    result.resize(text.size(), ' ');
  }
  return result;
}

std::int16_t nextWordStart(const std::string& text, std::int16_t position) {
  requirePosition(position);
  const int length = int(text.size());
  int at = position;
  while (at <= length && !isSeparator(text, at)) ++at;
  while (at <= length && isSeparator(text, at)) ++at;
  return static_cast<std::int16_t>(at <= length ? at : 0);
}

std::int16_t prevWordStart(const std::string& text, std::int16_t position) {
  requirePosition(position);
  int at = position;
  while (at > 0 && !isSeparator(text, at)) --at;  // rest of the word at the position
  while (at > 0 && isSeparator(text, at)) --at;   // the gap before it
  while (at > 0 && !isSeparator(text, at)) --at;  // the previous word
  return static_cast<std::int16_t>(at > 0 ? at + 1 : 0);
}

std::int16_t skipChars(std::int16_t& position, const std::string& text, const std::string& set) {
  requirePosition(position);
  while (inSet(text, position, set)) {
    if (int(text.size()) <= position) return 0;
    ++position;
  }
  return position;
}

std::string upperCase(const std::string& text) {
  return mapBytes(text, upperOf);
}
std::string lowerCase(const std::string& text) {
  return mapBytes(text, lowerOf);
}
std::int16_t hasNoCapitals(const std::string& text) {
  return noneMatch(text, isCapital);
}
std::int16_t hasNoSmallLetters(const std::string& text) {
  return noneMatch(text, isSmall);
}
