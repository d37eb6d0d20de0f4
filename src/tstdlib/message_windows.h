#pragma once
// The library's two standard dialogs: an input box (title, text lines, a prompt and a
// one-line field) above row 22, and a message box on the bottom rows that waits for
// any key. Both leave the screen as they found it.
#include <cstdint>
#include <string>
#include <vector>

// Edits `answer` (in insert mode, the first typed character replaces it) until a key
// of `exitKeys`; `lastKey` tells which. Lines 1 to n of `lines` are shown.
void inputBox(const std::string& title, const std::vector<std::string>& lines, std::int16_t n,
              const std::string& prompt, std::string& answer, std::int16_t fieldLength,
              std::int16_t viewWidth, const std::string& allowedChars, const std::string& exitKeys,
              std::string& lastKey);

// Shows lines 1 to n of `lines` and returns after one key.
void messageBox(const std::string& title, const std::vector<std::string>& lines, std::int16_t n);
