#include "tstdlib/line_edit.h"

#include <algorithm>

#include "display/display.h"
#include "tstdlib/error_trap.h"
#include "tstdlib/wait_key.h"
#include "tstring/TSTRING.h"
#include "ttools/ttools.h"

namespace {

std::size_t at(std::int16_t position) {
  return static_cast<std::size_t>(position - 1);
}

std::string withoutTrailingBlanks(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// Removes the character at `position`; the rest moves left and a blank fills the end.
void removeAt(std::string& text, std::int16_t position) {
  text.erase(at(position), 1);
  text += ' ';
}

void backspaceChar(std::string& text, std::int16_t& cursorPos) {
  if (cursorPos <= 1) return;
  --cursorPos;
  removeAt(text, cursorPos);
}

// The clip goes in before the cursor when as many blanks end the field.
void pasteClip(std::string& text, std::int16_t cursorPos, const std::string& clipText) {
  if (clipText.size() > text.size()) return;
  const bool room = text.find_first_not_of(' ', text.size() - clipText.size()) == std::string::npos;
  if (room) text = insertText(text, clipText, cursorPos, 1);
}

void cutToNextWord(std::string& text, std::int16_t fieldLength, std::int16_t cursorPos,
                   std::string& clipText) {
  const std::int16_t next = nextWordStart(text, cursorPos);
  const std::size_t end = next != 0 ? at(next) : text.size();
  clipText = text.substr(at(cursorPos), end - at(cursorPos));
  text.erase(at(cursorPos), end - at(cursorPos));
  text = padRight(text, fieldLength);
}

void showField(const std::string& text, std::int16_t column, std::int16_t row,
               std::int16_t viewWidth, std::int16_t offset, std::int16_t attribute) {
  writeAt(column, row,
          text.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(viewWidth)),
          attribute);
}

void showCursor(std::int16_t row, std::int16_t column, std::int16_t overwriteMode) {
  display::placeCursor(row, column);
  display::setCursorVisible(true);
  if (overwriteMode == 1) {
    display::setCursorShape(overwriteCursorStart, overwriteCursorStop);
  } else {
    display::setCursorShape(insertCursorStart, insertCursorStop);
  }
}

void editLine(std::string& text, std::int16_t column, std::int16_t row, std::int16_t fieldLength,
              std::int16_t viewWidth, std::int16_t& cursorPos, std::int16_t& firstKeyDone,
              std::int16_t& overwriteMode, const std::string& allowedChars,
              const std::string& exitKeys, std::int16_t attribute, std::string& lastKey,
              std::int16_t& changed) {
  const bool withinLimits =
      fieldLength >= 1 && viewWidth >= 1 && cursorPos >= 1 && cursorPos <= fieldLength;
  if (!withinLimits) throw pc::Failure(pc::kIllegalFunctionCall);
  text = padRight(text, fieldLength);
  changed = 0;
  std::int16_t offset = 0;
  std::string clipText;
  do {
    if (cursorPos - offset > viewWidth) offset = static_cast<std::int16_t>(cursorPos - viewWidth);
    if (cursorPos <= offset) offset = static_cast<std::int16_t>(cursorPos - 1);
    showField(text, column, row, viewWidth, offset, attribute);
    showCursor(row, static_cast<std::int16_t>(column + cursorPos - offset - 1), overwriteMode);
    lastKey = waitKey();
    display::setCursorVisible(false);
    const bool typed = keyInSet(lastKey, allowedChars);
    if (firstKeyDone == 0) {
      firstKeyDone = 1;
      if (cursorPos == 1 && typed) text = std::string(static_cast<std::size_t>(fieldLength), ' ');
    }
    if (typed) {
      typeChar(text, lastKey, fieldLength, cursorPos, overwriteMode);
      changed = 1;
    } else {
      editKey(lastKey, text, fieldLength, cursorPos, changed, overwriteMode, clipText);
    }
  } while (!keyInSet(lastKey, exitKeys));
  text = withoutTrailingBlanks(text);
  display::setCursorShape(insertCursorStart, insertCursorStop);
}

}  // namespace

bool keyInSet(const std::string& key, const std::string& set) {
  // The set is read as key codes: a 0 byte and the scan code after it are one key,
  // so an ordinary key never matches the scan code half of an extended one.
  for (std::size_t i = 0; i < set.size(); ++i) {
    const std::size_t length = set[i] == '\0' && i + 1 < set.size() ? 2 : 1;
    if (set.compare(i, length, key) == 0) return true;
    i += length - 1;
  }
  return false;
}

void typeChar(std::string& text, const std::string& key, std::int16_t fieldLength,
              std::int16_t& cursorPos, std::int16_t overwriteMode) {
  if (overwriteMode == 1 || cursorPos == fieldLength) {
    text[at(cursorPos)] = key[0];
  } else {
    if (text.back() != ' ') return;  // the field is full
    text.insert(at(cursorPos), 1, key[0]);
    text.pop_back();
  }
  if (cursorPos < fieldLength) ++cursorPos;
}

void editKey(const std::string& key, std::string& text, std::int16_t fieldLength,
             std::int16_t& cursorPos, std::int16_t& changed, std::int16_t& overwriteMode,
             std::string& clipText) {
  if (key == keyIns) {
    overwriteMode ^= 1;
  } else if (key == keyRight) {
    if (cursorPos < fieldLength) ++cursorPos;
  } else if (key == keyLeft) {
    if (cursorPos > 1) --cursorPos;
  } else if (key == keyHome) {
    cursorPos = 1;
  } else if (key == keyEnd) {
    const auto used = static_cast<std::int16_t>(withoutTrailingBlanks(text).size());
    cursorPos = std::min<std::int16_t>(static_cast<std::int16_t>(used + 1), fieldLength);
  } else if (key == keyDel) {
    removeAt(text, cursorPos);
  } else if (key == keyBackspace) {
    backspaceChar(text, cursorPos);
  } else if (key == keyCtrlRight) {
    const std::int16_t next = nextWordStart(text, cursorPos);
    if (next != 0) cursorPos = next;
  } else if (key == keyCtrlLeft) {
    const std::int16_t previous = prevWordStart(text, cursorPos);
    cursorPos = previous != 0 ? previous : std::int16_t{1};
  } else if (key == keyCtrlP) {
    pasteClip(text, cursorPos, clipText);
  } else if (key == keyCtrlT) {
    cutToNextWord(text, fieldLength, cursorPos, clipText);
  } else if (key == keyCtrlY) {
    clipText = text;
    cursorPos = 1;
    text = std::string(static_cast<std::size_t>(fieldLength), ' ');
  }
  if (key == keyCtrlY || key == keyDel || key == keyBackspace || key == keyCtrlT) changed = 1;
}

void lineEdit(std::string& text, std::int16_t column, std::int16_t row, std::int16_t fieldLength,
              std::int16_t viewWidth, std::int16_t& cursorPos, std::int16_t& firstKeyDone,
              std::int16_t& overwriteMode, const std::string& allowedChars,
              const std::string& exitKeys, std::int16_t attribute, std::string& lastKey,
              std::int16_t& changed) {
  runInLibraryTrap([&] {
    editLine(text, column, row, fieldLength, viewWidth, cursorPos, firstKeyDone, overwriteMode,
             allowedChars, exitKeys, attribute, lastKey, changed);
  });
}
