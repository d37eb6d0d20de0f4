#pragma once
// The form dialog: labelled one-line fields in an optional framed window, edited one
// after the other with lineEdit; Enter, cursor up and down, Ctrl+Home and Ctrl+End
// move between the fields, a key of exitKeys ends the form.
#include <cstdint>
#include <string>
#include <vector>

// One field of a form. The field starts right after its label.
struct FormField {
  std::string formLabel;
  std::string formValue;  // in/out
  std::int16_t formLabelColumn = 1;
  std::int16_t formRow = 1;
  std::int16_t formFieldLength = 1;
  std::int16_t formViewWidth = 1;
  std::string formAllowedChars;
  std::int16_t formFieldAttr = 0x07;
};

// Edits the fields until a key of exitKeys; `anyChanged` is 1 when a field was
// changed. With no fields it returns at once. A field that does not fit on the
// screen, or a value longer than its view, is a failure 5 of the library.
void formDialog(const std::string& title, std::vector<FormField>& fields,
                const std::string& exitKeys, std::int16_t frame, std::int16_t& overwriteMode,
                std::string& lastKey, std::int16_t& anyChanged);
