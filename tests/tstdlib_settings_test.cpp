// Library and menu settings: defaults for colour and monochrome screens, setters
// returning the old value, the two range functions and the installed trap.
#include <gtest/gtest.h>

#include <vector>

#include "ttools_screen.h"

namespace {

using toolkit_testing::ToolkitPc;

// The tests compare this list by position, so its order has to match the library rows in
// DefaultsFollowTheDisplayKind. Ten attributes come first and four frame styles last; in both rows
// those four are 1, 4, 4, 1.
std::vector<std::int16_t> librarySettings() {
  return {msgFrameAttr,    msgFillAttr,   inputFrameAttr,  inputFillAttr, fileFrameAttr,
          fileItemAttr,    filePathAttr,  fileItemSelAttr, formFrameAttr, formTextAttr,
          inputFrameStyle, msgFrameStyle, fileFrameStyle,  formFrameStyle};
}

// Here the frame style stands third, between the attributes, which is why each menu row has a 1
// after 0x07.
std::vector<std::int16_t> menuSettings() {
  return {menuBarAttr,   menuTitleSelAttr, menuFrameStyle,
          menuFrameAttr, menuItemAttr,     menuItemSelAttr};
}

TEST(Settings, DefaultsFollowTheDisplayKind) {
  struct Row {
    const char* name;
    bool mono;
    std::vector<std::int16_t> library, menu;
  };
  const Row rows[] = {
      {"colour",
       false,
       {0x74, 0x70, 0x70, 0x70, 0x30, 0x30, 0x30, 0x40, 0x4B, 0x4B, 1, 4, 4, 1},
       {0x70, 0x07, 1, 0x74, 0x70, 0x07}},
      {"monochrome",
       true,
       {0x70, 0x70, 0x70, 0x70, 0x70, 0x70, 0x70, 0x07, 0x07, 0x07, 1, 4, 4, 1},
       {0x70, 0x07, 1, 0x70, 0x70, 0x07}},
  };
  for (const Row& row : rows) {
    // The settings are globals, so each row builds its own machine and reads them before anything
    // else can change them.
    ToolkitPc pc(pc::MachineConfig{.monochromeDisplay = row.mono});
    EXPECT_EQ(librarySettings(), row.library) << row.name;
    EXPECT_EQ(menuSettings(), row.menu) << row.name;
  }
}

TEST(Settings, SetterReturnsTheOldValue) {
  ToolkitPc pc;
  // The second call has to return 2, which shows that the first one stored its argument as well as
  // returning the default 4.
  EXPECT_EQ(setMsgFrameStyle(2), 4);
  EXPECT_EQ(setMsgFrameStyle(3), 2);
  EXPECT_EQ(setMenuItemSelAttr(0x1F), 0x07);
  EXPECT_EQ(menuItemSelAttr, 0x1F);
}

TEST(Settings, InitWindowLibraryStoresTheDriveSwitch) {
  ToolkitPc pc;
  EXPECT_EQ(driveSwitchAllowed, 1);
  initWindowLibrary(0);
  EXPECT_EQ(driveSwitchAllowed, 0);
  EXPECT_TRUE(libraryErrorTrapInstalled);
}

TEST(Settings, RangeFunctions) {
  struct Row {
    // Wrapping sends a value past one bound to the opposite bound, clamping to the nearer one:
    // with 1 to 3, 0 gives 3 and 1, 4 gives 1 and 3. In the last row 1 is not below 1 but is above
    // 0, so wrapping gives the lower bound 1 and clamping the upper bound 0.
    std::int16_t value, lower, upper, wrapped, clamped;
  };
  const Row rows[] = {
      {0, 1, 3, 3, 1}, {4, 1, 3, 1, 3}, {2, 1, 3, 2, 2}, {1, 1, 3, 1, 1},
      {3, 1, 3, 3, 3}, {1, 1, 0, 1, 0},  // lower above upper: the first test decides
  };
  for (const Row& row : rows) {
    EXPECT_EQ(wrapRange(row.value, row.lower, row.upper), row.wrapped)
        << "wrapRange(" << row.value << ", " << row.lower << ", " << row.upper << ")";
    EXPECT_EQ(clampRange(row.value, row.lower, row.upper), row.clamped)
        << "clampRange(" << row.value << ", " << row.lower << ", " << row.upper << ")";
  }
}

}  // namespace
