#pragma once
// The one-line input editor: a field of fixed length shown in a view that may be
// narrower (it then scrolls sideways with the cursor), insert and overwrite mode,
// word steps, cut and paste. Keys are key codes as waitKey returns them.
#include <cstdint>
#include <string>

// Edits `text` at (column, row) until a key of `exitKeys` is pressed. On return
// `text` has no trailing blanks, `lastKey` is the key that ended the editing and
// `changed` is 1 when a typing or deleting key was pressed. firstKeyDone = 0 on
// entry: a first key that types a character at position 1 clears the field.
void lineEdit(std::string& text, std::int16_t column, std::int16_t row, std::int16_t fieldLength,
              std::int16_t viewWidth, std::int16_t& cursorPos, std::int16_t& firstKeyDone,
              std::int16_t& overwriteMode, const std::string& allowedChars,
              const std::string& exitKeys, std::int16_t attribute, std::string& lastKey,
              std::int16_t& changed);

// The steps of lineEdit on a text held at exactly fieldLength characters.
// Puts one typed character at the cursor; a full field in insert mode stays as it is.
void typeChar(std::string& text, const std::string& key, std::int16_t fieldLength,
              std::int16_t& cursorPos, std::int16_t overwriteMode);
// Carries out a key that types nothing: cursor keys, Ins, Del, Backspace, the word
// steps, Ctrl+T (cut to the next word), Ctrl+Y (cut the line), Ctrl+P (paste).
void editKey(const std::string& key, std::string& text, std::int16_t fieldLength,
             std::int16_t& cursorPos, std::int16_t& changed, std::int16_t& overwriteMode,
             std::string& clipText);

// Whether a key code occurs in a set of keys or characters written one after the other.
bool keyInSet(const std::string& key, const std::string& set);
