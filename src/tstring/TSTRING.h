#pragma once
// String utilities on code page 437 text: filling up with blanks, insertion and
// deletion at a position, word steps, character skipping, and case conversion that
// knows the German umlauts. Positions count from 1. Arguments outside the limits
// (a text longer than the width, a position below 1) throw pc::Failure(5).
#include <cstdint>
#include <string>

// The text followed by blanks up to n characters.
std::string padRight(const std::string& text, std::int16_t n);
// The text with `insertion` placed before the character at `position`; a non-zero
// `truncate` cuts the result to the length of `text`.
std::string insertText(const std::string& text, const std::string& insertion, std::int16_t position,
                       std::int16_t truncate);
// The text without `count` characters from `position` on; a non-zero `pad` fills the
// result up with blanks to the length of `text`.
std::string deleteText(const std::string& text, std::int16_t position, std::int16_t count,
                       std::int16_t pad);

// Position of the first character of the next word after the one at `position`, or 0.
std::int16_t nextWordStart(const std::string& text, std::int16_t position);
// Position where the word before the one at `position` starts, or 0 when that word
// starts at position 1 or there is none.
std::int16_t prevWordStart(const std::string& text, std::int16_t position);

// The first position at or after `position` whose character is not in `set`, or 0
// when the scan runs off the end; `position` moves along (it stays on the last
// character when the result is 0).
std::int16_t skipChars(std::int16_t& position, const std::string& text, const std::string& set);

std::string upperCase(const std::string& text);
std::string lowerCase(const std::string& text);
// 1 when the text holds no capital letter (A to Z, Ä, Ö, Ü), else 0.
std::int16_t hasNoCapitals(const std::string& text);
// 1 when the text holds no small letter (a to z, ß, ä, ö, ü), else 0.
std::int16_t hasNoSmallLetters(const std::string& text);
