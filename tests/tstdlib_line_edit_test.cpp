// The line editor: every key of its table, the first-key rule, insert and overwrite
// mode, the sideways scrolling view and the cursor shapes, read back from the text
// and from the screen.
#include <gtest/gtest.h>

#include "ttools_screen.h"

namespace {

using toolkit_testing::ToolkitPc;

// Key names of the cases below as key codes; any other token types its characters.
std::vector<std::string> keyCodes(const std::vector<std::string>& names) {
  // The map points at the library's key strings. An extended key is two characters long and must
  // stay one element of the result, or the editor would receive two separate keys.
  const std::map<std::string, const std::string*> named = {{"Right", &keyRight},
                                                           {"Left", &keyLeft},
                                                           {"Home", &keyHome},
                                                           {"End", &keyEnd},
                                                           {"Del", &keyDel},
                                                           {"BS", &keyBackspace},
                                                           {"Ins", &keyIns},
                                                           {"CtrlRight", &keyCtrlRight},
                                                           {"CtrlLeft", &keyCtrlLeft},
                                                           {"CtrlP", &keyCtrlP},
                                                           {"CtrlT", &keyCtrlT},
                                                           {"CtrlY", &keyCtrlY},
                                                           {"Enter", &keyEnter},
                                                           {"Esc", &keyEsc},
                                                           {"F1", &keyF1}};
  std::vector<std::string> codes;
  for (const std::string& name : names) {
    const auto found = named.find(name);
    if (found != named.end()) {
      codes.push_back(*found->second);
    } else {
      // A token such as "xy" becomes two keys, x and then y.
      for (const char c : name) codes.emplace_back(1, c);
    }
  }
  return codes;
}

// One row of the key table: the state handed to the editor, the keys, and the state expected back.
// Cursor positions count from 1. firstKeyDone 0 leaves the first-key rule active, and overwrite 0
// means insert mode.
struct EditCase {
  const char* name;
  const char* text;
  std::int16_t fieldLength, cursor, firstKeyDone, overwrite;
  std::vector<std::string> keys;  // Enter is pressed after them
  const char* expected;           // the text on return, without trailing blanks
  std::int16_t expectedCursor, expectedChanged;
};

// The state after editing. Cursor, overwrite and firstKeyDone are both input and output of
// lineEdit, so they are returned next to the text.
struct EditResult {
  std::string text;
  std::int16_t cursor, changed, overwrite, firstKeyDone;
  std::string lastKey;
};

// The parameters are taken by value and lineEdit changes these copies, so callers can pass
// literals and read the outcome from the result. The field sits at column 10, row 5.
EditResult edit(ToolkitPc& pc, std::string text, std::int16_t fieldLength, std::int16_t viewWidth,
                std::int16_t cursor, std::int16_t firstKeyDone, std::int16_t overwrite,
                const std::vector<std::string>& keys, const std::string& exitKeys) {
  // The keys are queued before the editor starts; with an empty list they have to come from a
  // frontend.
  pc.type(keys);
  std::string lastKey;
  // Starts outside 0 and 1, so a test can tell that the editor set it.
  std::int16_t changed = -1;
  lineEdit(text, 10, 5, fieldLength, viewWidth, cursor, firstKeyDone, overwrite, textChars,
           exitKeys, 0x07, lastKey, changed);
  return {text, cursor, changed, overwrite, firstKeyDone, lastKey};
}

// The keys come from the frontend, which may look at the screen before each one; the
// editing starts at position 1 in insert mode and ends with Enter.
EditResult editThrough(ToolkitPc& pc, toolkit_testing::ScriptedFrontend& frontend,
                       const std::string& text, std::int16_t fieldLength, std::int16_t viewWidth) {
  pc.machine.frontend = &frontend;
  const EditResult result = edit(pc, text, fieldLength, viewWidth, 1, 1, 0, {}, keyEnter);
  // Cleared because the frontend belongs to the caller and may be destroyed before the machine is.
  pc.machine.frontend = nullptr;
  return result;
}

TEST(LineEdit, KeysOfTheTable) {
  // The changed flag does not compare texts: a character refused by a full field and Backspace at
  // position 1 both report 1 with the text intact, while Ctrl+P with an empty clip reports 0. At
  // the last position the cursor cannot advance, so in "abcd" x fills place 5 and y then replaces
  // it, giving "abcdy". Ctrl+T at 1 in "ab cd" cuts "ab " with its blank, which is why Ctrl+P
  // restores the text exactly.
  const EditCase cases[] = {
      {"first key types: field cleared", "ab", 5, 1, 0, 0, {"x"}, "x", 2, 1},
      {"first key moves: text kept", "ab", 5, 1, 0, 0, {"Right", "x"}, "axb", 3, 1},
      {"first-key rule off", "ab", 5, 1, 1, 0, {"x"}, "xab", 2, 1},
      {"full field in insert mode", "abcde", 5, 2, 1, 0, {"x"}, "abcde", 2, 1},
      {"overwrite mode", "abcde", 5, 2, 1, 1, {"x"}, "axcde", 3, 1},
      {"last position overwrites in insert mode", "abcd", 5, 5, 1, 0, {"x", "y"}, "abcdy", 5, 1},
      {"Ins toggles to overwrite", "abc", 5, 1, 1, 0, {"Ins", "x"}, "xbc", 2, 1},
      {"Backspace at 1 does nothing", "ab", 5, 1, 1, 0, {"BS"}, "ab", 1, 1},
      {"Backspace removes before the cursor", "abc", 5, 3, 1, 0, {"BS"}, "ac", 2, 1},
      {"Del at the last position", "abcde", 5, 5, 1, 0, {"Del"}, "abcd", 5, 1},
      {"Del keeps the cursor", "abc", 5, 1, 1, 0, {"Del"}, "bc", 1, 1},
      {"End after the text", "ab", 5, 1, 1, 0, {"End"}, "ab", 3, 0},
      {"End on a full field", "abcde", 5, 1, 1, 0, {"End"}, "abcde", 5, 0},
      {"Home", "abc", 5, 3, 1, 0, {"Home"}, "abc", 1, 0},
      {"Left at 1 and Right at the end stay",
       "ab",
       2,
       1,
       1,
       0,
       {"Left", "Right", "Right"},
       "ab",
       2,
       0},
      {"Ctrl+Right to the next word", "ab cd", 5, 1, 1, 0, {"CtrlRight"}, "ab cd", 4, 0},
      {"Ctrl+Right without a next word", "ab cd", 5, 4, 1, 0, {"CtrlRight"}, "ab cd", 4, 0},
      {"Ctrl+Left to the start", "ab cd", 5, 4, 1, 0, {"CtrlLeft"}, "ab cd", 1, 0},
      {"Ctrl+T cuts up to the next word", "ab cd", 5, 1, 1, 0, {"CtrlT"}, "cd", 1, 1},
      {"Ctrl+T cuts to the end", "ab cd", 5, 4, 1, 0, {"CtrlT"}, "ab", 4, 1},
      {"Ctrl+T then Ctrl+P gives it back", "ab cd", 5, 1, 1, 0, {"CtrlT", "CtrlP"}, "ab cd", 1, 1},
      {"Ctrl+Y clears and keeps the line", "ab", 5, 3, 1, 0, {"CtrlY"}, "", 1, 1},
      {"Ctrl+Y then Ctrl+P", "ab", 5, 3, 1, 0, {"CtrlY", "CtrlP"}, "ab", 1, 1},
      {"a second Ctrl+P has no room", "ab", 5, 3, 1, 0, {"CtrlY", "CtrlP", "CtrlP"}, "ab", 1, 1},
      {"Ctrl+P with an empty clip", "ab", 5, 1, 1, 0, {"CtrlP"}, "ab", 1, 0},
      {"leading blanks stay", "  ab", 5, 1, 1, 0, {}, "  ab", 1, 0},
      {"other keys are ignored", "ab", 5, 1, 0, 0, {"F1", "Esc"}, "ab", 1, 0},
  };
  for (const EditCase& c : cases) {
    // A new machine for each case keeps screen and keyboard apart. The empty-clip case runs after
    // cases that cut text, so it also shows that their clip does not carry over.
    ToolkitPc pc;
    std::vector<std::string> keys = keyCodes(c.keys);
    // Enter is the only exit key here, so Esc in the last case is ignored like F1 and the editing
    // goes on.
    keys.push_back(keyEnter);
    // The field length is passed as the view width too, which keeps scrolling out of these cases.
    const EditResult r = edit(pc, c.text, c.fieldLength, c.fieldLength, c.cursor, c.firstKeyDone,
                              c.overwrite, keys, keyEnter);
    EXPECT_EQ(r.text, c.expected) << c.name;
    EXPECT_EQ(r.cursor, c.expectedCursor) << c.name;
    EXPECT_EQ(r.changed, c.expectedChanged) << c.name;
    // The rule is used up on return in every case. A cursor key uses it up as well: after Right, x
    // is inserted into "ab" as "axb" instead of clearing the field.
    EXPECT_EQ(r.firstKeyDone, 1) << c.name;
  }
}

TEST(LineEdit, ExitKeysAndAKeyInBothSets) {
  ToolkitPc pc;
  // Two exit keys joined in one string; lastKey tells the caller which of them ended the editing.
  EXPECT_EQ(edit(pc, "ab", 5, 5, 1, 1, 0, {keyEsc}, keyEsc + keyEnter).lastKey, keyEsc);
  EXPECT_EQ(edit(pc, "ab", 5, 5, 1, 1, 0, {keyEnter}, keyEsc + keyEnter).lastKey, keyEnter);
  // Here q is both an allowed character and the exit key. With the cursor at 3, just behind "ab",
  // it is inserted before the editor returns.
  const EditResult both = edit(pc, "ab", 5, 5, 3, 1, 0, {"q"}, "q");
  EXPECT_EQ(both.text, "abq") << "typed first, then the editing ends";
  // A character never matches the scan-code half of an extended exit key: "D" is the
  // second byte of F10, "H" of cursor up.
  const EditResult letters =
      edit(pc, "", 5, 5, 1, 1, 0, {"D", "H", keyEnter}, keyF10 + keyUp + keyEnter);
  // Had either letter matched half of an exit key, the editing would have ended early with a
  // shorter text and another lastKey.
  EXPECT_EQ(letters.text, "DH");
  EXPECT_EQ(letters.lastKey, keyEnter);
}

TEST(LineEdit, TheViewScrollsWithTheCursor) {
  ToolkitPc pc;
  pc.fillScreen('.', 0x1E);
  // Field of 10 in a view of 4: five times Right, Home, Enter; what the screen shows
  // each time the editor waits.
  const std::vector<std::string> keys =
      keyCodes({"Right", "Right", "Right", "Right", "Right", "Home", "Enter"});
  struct Seen {
    std::string view;
    int cursorColumn;
  };
  std::vector<Seen> seen;
  toolkit_testing::ScriptedFrontend frontend;
  // Each step records the screen before pushing its key, so seen[i] is the state after i keys:
  // seen[5] follows the five Rights and seen[6] follows Home.
  for (const std::string& key : keys) {
    frontend.add([&seen, &pc, key](pc::Machine& machine) {
      // Five columns are read for a view of four, so a write past the right edge would replace the
      // dot in column 14.
      seen.push_back({pc.text(5, 10, 5), machine.vga.cursor.column});
      machine.keyboard.push(key);
    });
  }
  editThrough(pc, frontend, "abcdefghij", 10, 4);
  // Stops the test here if the editor waited fewer times, since the checks below index up to
  // seen[6].
  ASSERT_EQ(seen.size(), 7u);
  EXPECT_EQ(seen[0].view, "abcd.") << "the view is 4 wide, column 14 untouched";
  EXPECT_EQ(seen[0].cursorColumn, 10);
  // Five Rights move the cursor from 1 to 6. A view of four that ends at 6 starts at 3, which
  // shows "cdef" and puts the cursor in screen column 10 + 6 - 3 = 13.
  EXPECT_EQ(seen[5].view, "cdef.") << "cursor at 6";
  EXPECT_EQ(seen[5].cursorColumn, 13) << "in the last view column";
  EXPECT_EQ(seen[6].view, "abcd.") << "Home shows the start again";
  EXPECT_EQ(seen[6].cursorColumn, 10);
}

TEST(LineEdit, CursorShapeFollowsTheModeAndIsHiddenOnReturn) {
  ToolkitPc pc;
  toolkit_testing::ScriptedFrontend frontend;
  std::vector<std::pair<int, int>> shapes;
  std::vector<bool> visible;
  for (int i = 0; i < 2; ++i) {
    // The shape is noted before the key goes in: the first step sees insert mode and presses Ins,
    // the second sees the shape Ins has set and ends with Enter.
    frontend.add([&, i](pc::Machine& machine) {
      shapes.emplace_back(machine.vga.cursor.startLine, machine.vga.cursor.stopLine);
      visible.push_back(machine.vga.cursor.visible);
      machine.keyboard.push(i == 0 ? keyIns : keyEnter);
    });
  }
  const EditResult result = editThrough(pc, frontend, "ab", 5, 5);
  EXPECT_EQ(shapes, (std::vector<std::pair<int, int>>{{7, 7}, {4, 7}})) << "insert, then overwrite";
  EXPECT_EQ(visible, (std::vector<bool>{true, true}));
  // The mode chosen with Ins goes back to the caller, although the cursor shape itself is reset.
  EXPECT_EQ(result.overwrite, 1);
  EXPECT_FALSE(pc.machine.vga.cursor.visible);
  EXPECT_EQ(pc.machine.vga.cursor.startLine, 7) << "the insert shape again";
}

TEST(LineEdit, ArgumentsOutsideTheLimitsFailInTheLibrary) {
  ToolkitPc pc;
  std::string text = "too long for the field", lastKey;
  std::int16_t cursor = 1, firstKeyDone = 1, overwrite = 0, changed = 0;
  // Must come after the ToolkitPc above, which installs the trap when it is set up.
  libraryErrorTrapInstalled = false;  // the failure itself, not the trap's message box
  // The text has 22 characters for a field of 5, while the cursor at 1 is valid, so only the
  // length can cause this failure.
  EXPECT_THROW(lineEdit(text, 10, 5, 5, 5, cursor, firstKeyDone, overwrite, textChars, keyEnter,
                        0x07, lastKey, changed),
               pc::Failure);
  // Positions run from 1 to 5 in this field. The text is shortened to "ab" as well, so that the
  // cursor is the only argument out of range.
  cursor = 6;
  text = "ab";
  EXPECT_THROW(lineEdit(text, 10, 5, 5, 5, cursor, firstKeyDone, overwrite, textChars, keyEnter,
                        0x07, lastKey, changed),
               pc::Failure);
  // The flag is global, so the trap is put back for whatever runs next in the same process.
  installLibraryErrorTrap();
}

}  // namespace
