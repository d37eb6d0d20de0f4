// initTools: the display kind from the equipment word, the key codes and character
// sets, the empty window save buffer and the mouse set-up.
#include <gtest/gtest.h>

#include <algorithm>

#include "tmouse/TMOUSE.h"
#include "ttools_screen.h"
#include "typed_keys.h"

namespace {

using toolkit_testing::ToolkitPc;

TEST(InitTools, EquipmentWordChoosesTheDisplayKind) {
  struct Row {
    std::uint16_t videoBits;  // bits 4 and 5 of the equipment word
    std::int16_t mono;
    std::int16_t cursorLines[4];  // insert start, stop, overwrite start, stop
    std::uint16_t segment;
  };
  const Row rows[] = {
      {0b00, 0, {7, 7, 4, 7}, 0xB800},
      {0b01, 0, {7, 7, 4, 7}, 0xB800},
      {0b10, 0, {7, 7, 4, 7}, 0xB800},
      {0b11, 1, {11, 12, 7, 12}, 0xB000},
  };
  for (const Row& row : rows) {
    const auto word = static_cast<std::uint16_t>(0x0001 | row.videoBits << 4);
    ToolkitPc pc(pc::MachineConfig{.equipmentWordOverride = word});
    SCOPED_TRACE("video bits " + std::to_string(row.videoBits));
    EXPECT_EQ(monoScreen, row.mono);
    EXPECT_EQ(insertCursorStart, row.cursorLines[0]);
    EXPECT_EQ(insertCursorStop, row.cursorLines[1]);
    EXPECT_EQ(overwriteCursorStart, row.cursorLines[2]);
    EXPECT_EQ(overwriteCursorStop, row.cursorLines[3]);
    EXPECT_EQ(textMemorySegment(), row.segment);
  }
}

TEST(InitTools, KeyCodes) {
  ToolkitPc pc;
  EXPECT_EQ(keyF1, std::string("\0;", 2));  // its second character is the semicolon
  EXPECT_EQ(keyF10, testing_support::key("F10"));
  EXPECT_EQ(keyEnter, "\r");
  EXPECT_EQ(keyEsc, "\x1b");
  EXPECT_EQ(keyCtrlPgUp, testing_support::key("CtrlPgUp"));
  EXPECT_EQ(keyCtrlJ, "\n");
}

TEST(InitTools, CharacterSets) {
  ToolkitPc pc;
  const auto distinct = [](std::string set) {
    std::sort(set.begin(), set.end());
    return std::unique(set.begin(), set.end()) == set.end();
  };
  EXPECT_EQ(textChars.size(), 98u);
  EXPECT_EQ(separatorChars.size(), 28u);
  EXPECT_TRUE(distinct(textChars));
  EXPECT_TRUE(distinct(separatorChars));
  for (const char c : {'\x15', '`', '\\', '"', ' '}) {
    EXPECT_NE(textChars.find(c), std::string::npos) << int(c);
  }
  for (const char c : {'\x15', '\\', '\'', '"', ' ', '_'}) {
    EXPECT_NE(separatorChars.find(c), std::string::npos) << int(c);
  }
  EXPECT_EQ(separatorChars.find('`'), std::string::npos);
  EXPECT_EQ(numberChars, "1234567890.- ");
  EXPECT_EQ(yesNoChars, "jn");
}

TEST(InitTools, WindowSaveBufferStartsEmpty) {
  ToolkitPc pc;
  saveWindow(1, 1, 10, 10);
  initTools();
  EXPECT_EQ(windowSaveDepth, 1);
  EXPECT_EQ(windowSaveStarts[1], 1);
  EXPECT_EQ(windowSaveStarts[2], 0);
  EXPECT_EQ(windowSaveBuffer[1], TextCell{});
}

TEST(InitTools, MouseIsSwitchedOnOnlyWhenADriverAnswers) {
  struct Row {
    pc::MouseSetup setup;
    std::int16_t inUse;
  };
  const Row rows[] = {
      {pc::MouseSetup::installed, -1},
      {pc::MouseSetup::inert, 0},
      {pc::MouseSetup::none, 0},
  };
  for (const Row& row : rows) {
    ToolkitPc pc(pc::MachineConfig{.mouse = row.setup});
    SCOPED_TRACE("mouse setup " + std::to_string(int(row.setup)));
    EXPECT_EQ(mouseInUse, row.inUse);
    EXPECT_EQ(mouseLeftKey, keyEnter);
    EXPECT_EQ(mouseRightKey, keyEsc);
  }
}

TEST(InitTools, AnsweringMouseIsSlowedDown) {
  ToolkitPc pc;
  EXPECT_EQ(pc.machine.mouse.mickeysPerEightX(), 30);
  EXPECT_EQ(pc.machine.mouse.mickeysPerEightY(), 20);
}

}  // namespace
