// The form dialog: the frame around the fields, moving between fields with the
// cursor column shared, Ctrl+Y, the exit keys, and values that do not fit.
#include <gtest/gtest.h>

#include <functional>

#include "tstdlib/form_dialog.h"
#include "ttools_screen.h"

namespace {

using toolkit_testing::Legend;
using toolkit_testing::ScriptedFrontend;
using toolkit_testing::ToolkitPc;

// Label column, length and view width are fixed so a test can work out the frame by hand: a
// six-character label starting at column 10 puts the value in columns 16 to 25. The value goes in
// without padding and may be longer than the view.
FormField field(const std::string& label, const std::string& value, std::int16_t row) {
  return FormField{.formLabel = label,
                   .formValue = value,
                   .formLabelColumn = 10,
                   .formRow = row,
                   .formFieldLength = 10,
                   .formViewWidth = 10,
                   .formAllowedChars = textChars,
                   .formFieldAttr = 0x07};
}

// What formDialog hands back through its reference parameters, gathered so the helper can return
// both.
struct FormEnd {
  std::string lastKey;
  std::int16_t anyChanged;
};

// Opens a framed form; `look` sees the screen while the form waits for its first key,
// which is Esc.
FormEnd openFramedForm(ToolkitPc& pc, const std::string& title, std::vector<FormField> fields,
                       const std::function<void()>& look) {
  ScriptedFrontend frontend;
  // The screen has to be read in this step, while the form is up: by the time formDialog returns,
  // the old screen is back. Esc goes in only after the look, and ends the form.
  frontend.add([&](pc::Machine& machine) {
    look();
    machine.keyboard.push(keyEsc);
  });
  pc.machine.frontend = &frontend;
  // -1 is neither of the flag's results, so a 0 afterwards shows that formDialog set it.
  std::int16_t overwrite = 0, anyChanged = -1;
  std::string lastKey;
  formDialog(title, fields, keyEsc, 1, overwrite, lastKey, anyChanged);
  // The machine holds a plain pointer to the local frontend, so it is cleared before the frontend
  // goes out of scope.
  pc.machine.frontend = nullptr;
  return {lastKey, anyChanged};
}

TEST(FormDialog, FrameAroundTheFields) {
  ToolkitPc pc;
  // A known background makes the shadow visible: its cells keep the dot while the attribute goes
  // from 1Eh to 0Eh.
  pc.fillScreen('.', 0x1E);
  const auto before = pc.textMemory();
  std::vector<std::string> rows, attributes;
  const Legend legend = {{0x4B, 'f'}, {0x07, 'v'}, {0x1E, 'b'}, {0x0E, 's'}};
  const FormEnd end =
      openFramedForm(pc, " T ", {field("Name: ", "ab", 5), field("Wert: ", "", 6)}, [&] {
        // Columns 7 to 29 and rows 3 to 9 hold the frame, its shadow in column 28 and row 8, and a
        // margin of one cell on every side, so drawing outside the box would show up too.
        for (int row = 3; row <= 9; ++row) {
          rows.push_back(pc.text(row, 7, 23));
          attributes.push_back(pc.attributes(row, 7, 23, legend));
        }
      });
  // right = 10 + 6 + 10 = 26: w = 20, h = 4; frame in columns 8 to 27, rows 4 to 7.
  const std::vector<std::string> expectedRows = {
      ".......................",  //
      ".╓─────── T ────────╖..",  // title at 8 + 17 / 2 = 16.5, to the even 16
      ".║ Name: ab         ║..",  // the field in columns 16 to 25, 9 and 26 blank
      ".║ Wert:            ║..",  //
      ".╙──────────────────╜..",  //
      ".......................",  // the shadow row keeps its characters
      "......................."};
  const std::vector<std::string> expectedAttributes = {
      "bbbbbbbbbbbbbbbbbbbbbbb", "bffffffffffffffffffffbb", "bffffffffvvvvvvvvvvffsb",
      "bffffffffvvvvvvvvvvffsb", "bffffffffffffffffffffsb", "bbssssssssssssssssssssb",
      "bbbbbbbbbbbbbbbbbbbbbbb"};
  for (std::size_t i = 0; i < expectedRows.size(); ++i) {
    EXPECT_EQ(rows[i], expectedRows[i]) << "row " << 3 + i;
    EXPECT_EQ(attributes[i], expectedAttributes[i]) << "row " << 3 + i;
  }
  EXPECT_EQ(end.lastKey, keyEsc);
  EXPECT_EQ(end.anyChanged, 0);
  EXPECT_EQ(pc.textMemory(), before);
}

// A frame on the last row and the last column: its shadow falls off the screen and is
// left out, as the message box's is, and the form opens.
TEST(FormDialog, AFrameMayEndOnTheLastRowAndColumn) {
  ToolkitPc pc;
  pc.fillPattern();
  const auto before = pc.textMemory();
  std::vector<FormField> fields = {field("Name: ", "ab", 23), field("Wert: ", "", 24)};
  // The frame starts two columns left of the label and ends one right of the computed edge: 63 - 2
  // = 61 and 79 + 1 = 80. The shadow would need column 81 and row 26.
  for (FormField& f : fields) f.formLabelColumn = 63;  // right = 63 + 6 + 10 = 79
  std::vector<std::string> rows;
  const FormEnd end = openFramedForm(pc, "", fields, [&] {
    for (int row = 22; row <= 25; ++row) rows.push_back(pc.text(row, 61, 20));
  });
  EXPECT_EQ(rows, (std::vector<std::string>{"╓──────────────────╖", "║ Name: ab         ║",
                                            "║ Wert:            ║", "╙──────────────────╜"}))
      << "frame in columns 61 to 80, rows 22 to 25";
  EXPECT_EQ(end.lastKey, keyEsc);
  EXPECT_EQ(pc.textMemory(), before);
}

TEST(FormDialog, MovingBetweenFields) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;  // F10 is pressed after them
    std::vector<std::string> values;
    std::int16_t anyChanged;
  };
  // The cursor position explains the values. After End on "ab" it is 3, so Down and y give "12y",
  // while Enter starts at 1 and gives "y12". After Ctrl+End, y moves it to 2, so w lands inside
  // "ab" as "awb". A character typed as the very first key is inserted, not put in place of the
  // old value: "DPHab".
  const Case cases[] = {
      {"Enter starts the next field at its first character",
       {"End", "x", "Enter", "y"},
       {"abx", "y12", "z"},
       1},
      {"Down keeps the cursor column", {"End", "Down", "y"}, {"ab", "12y", "z"}, 1},
      {"Up at the first field stays", {"Up", "y"}, {"yab", "12", "z"}, 1},
      {"Ctrl+End and Ctrl+Home keep the column",
       {"CtrlEnd", "y", "CtrlHome", "w"},
       {"awb", "12", "yz"},
       1},
      {"Ctrl+Y clears the field and ends its editing", {"Down", "CtrlY", "q"}, {"ab", "q", "z"}, 1},
      {"Enter at the last field stays there", {"CtrlEnd", "Enter", "y"}, {"ab", "12", "yz"}, 1},
      {"moving changes nothing", {"Down", "Down", "Up"}, {"ab", "12", "z"}, 0},
      {"letters of extended keys do not end the form", {"D", "P", "H"}, {"DPHab", "12", "z"}, 1},
  };
  for (const Case& c : cases) {
    ToolkitPc pc;
    std::vector<FormField> fields = {field("Eins: ", "ab", 5), field("Zwei: ", "12", 6),
                                     field("Drei: ", "z", 7)};
    const std::map<std::string, std::string> named = {
        {"End", keyEnd},     {"Enter", keyEnter},     {"Down", keyDown},        {"Up", keyUp},
        {"CtrlY", keyCtrlY}, {"CtrlEnd", keyCtrlEnd}, {"CtrlHome", keyCtrlHome}};
    for (const std::string& key : c.keys) {
      // A token not in the map goes in as it stands, as one key. All keys are queued before the
      // form opens, so these cases need no frontend.
      pc.machine.keyboard.push(named.contains(key) ? named.at(key) : key);
    }
    pc.machine.keyboard.push(keyF10);
    std::int16_t overwrite = 0, anyChanged = -1;
    std::string lastKey;
    // The exit keys are joined in one string, and F10 is two characters of which the second is
    // "D". The case that types D, P and H shows that a letter is not matched against half of such
    // a key.
    formDialog("", fields, keyEsc + keyF10, 0, overwrite, lastKey, anyChanged);
    std::vector<std::string> values;
    // The form edits the caller's fields in place, and the values come back without trailing
    // blanks.
    for (const FormField& f : fields) values.push_back(f.formValue);
    EXPECT_EQ(values, c.values) << c.name;
    EXPECT_EQ(anyChanged, c.anyChanged) << c.name;
    EXPECT_EQ(lastKey, keyF10) << c.name;
  }
}

TEST(FormDialog, FieldsThatDoNotFitFailInTheLibrary) {
  libraryErrorTrapInstalled = false;  // the failure itself, not the trap's message box
  const auto fails = [](std::vector<FormField> fields, std::int16_t frame) {
    ToolkitPc pc;
    // Needed after each new ToolkitPc, because setting one up installs the trap again. With the
    // trap on, the failure would not reach the catch below.
    libraryErrorTrapInstalled = false;
    std::int16_t overwrite = 0, anyChanged = 0;
    std::string lastKey;
    // Lets a form that does open end at once, which is how the accepted case gets to the final
    // return.
    pc.machine.keyboard.push(keyEsc);
    try {
      formDialog("", fields, keyEsc, frame, overwrite, lastKey, anyChanged);
    } catch (const pc::Failure& failure) {
      // Only an illegal function call counts as the expected refusal; a failure with another
      // number yields false.
      return failure.number() == pc::kIllegalFunctionCall;
    }
    return false;
  };
  EXPECT_TRUE(fails({field("Name: ", "a value too long", 5)}, 0)) << "value longer than its view";
  EXPECT_TRUE(fails({field("Name: ", "", 1)}, 1)) << "the frame would be above row 1";
  EXPECT_TRUE(fails({field("Name: ", "", 25)}, 1)) << "the frame would be below row 25";
  FormField wide = field("Name: ", "", 5);
  // The value would start at 70 + 6 = 76 and run to column 85.
  wide.formLabelColumn = 70;
  EXPECT_TRUE(fails({wide}, 0)) << "the field reaches past column 80";
  // The counterpart to the refusals: the same label with an empty value on row 5 opens with its
  // frame, so a fault in the helper itself would not pass unnoticed.
  EXPECT_FALSE(fails({field("Name: ", "", 5)}, 1));
  ToolkitPc pc;  // the trap installed again for the tests after this one
  std::vector<FormField> none;
  std::int16_t overwrite = 0, anyChanged = -1;
  // Both results start with values the call must replace. No key is queued here, so an empty form
  // has to return without waiting for one.
  std::string lastKey = "x";
  formDialog("", none, keyEsc, 1, overwrite, lastKey, anyChanged);
  EXPECT_EQ(lastKey, "") << "no fields: nothing to edit";
  EXPECT_EQ(anyChanged, 0);
}

}  // namespace
