// Mouse operations against the emulated driver: detection through the interrupt
// 33h vector, and what position, ratio and buttons come through.
#include "tmouse/TMOUSE.h"

#include <gtest/gtest.h>

#include "ttools_screen.h"

namespace {

using toolkit_testing::ToolkitPc;

TEST(Mouse, ResetTellsWhetherADriverAnswers) {
  struct Row {
    const char* name;
    pc::MouseSetup setup;
    std::int16_t expected;
  };
  const Row rows[] = {
      {"null vector", pc::MouseSetup::none, 0},
      {"vector at an interrupt return", pc::MouseSetup::inert, 0},
      {"working driver", pc::MouseSetup::installed, -1},
  };
  for (const Row& row : rows) {
    ToolkitPc pc(pc::MachineConfig{.mouse = row.setup});
    EXPECT_EQ(mouseReset(), row.expected) << row.name;
  }
}

TEST(Mouse, ResetReadsTheVectorItself) {
  ToolkitPc pc;
  // A vector changed after start-up: 0000:0000 means no driver, whatever was there.
  for (std::uint16_t at = 0xCC; at < 0xD0; ++at) pc.machine.memory.write8(0, at, 0);
  EXPECT_EQ(mouseReset(), 0);
}

TEST(Mouse, PositionRatioAndButtonsGoThroughTheDriver) {
  ToolkitPc pc;
  setMousePosition(300, 100);
  setMouseRatio(12, 24);
  EXPECT_EQ(pc.machine.mouse.mickeysPerEightX(), 12);
  EXPECT_EQ(pc.machine.mouse.mickeysPerEightY(), 24);

  pc.machine.mouse.setButtons(0xFFFF);  // a driver that sets more than the two bits
  std::int16_t x = 0, y = 0, buttons = 0;
  getMouseState(x, y, buttons);
  EXPECT_EQ(x, 300);
  EXPECT_EQ(y, 100);
  EXPECT_EQ(buttons, 3);
}

TEST(Mouse, ButtonKeysAndUseAreStoredOnly) {
  ToolkitPc pc;
  setMouseButtonKeys("a", "b");
  setMouseInUse(0);
  EXPECT_EQ(mouseLeftKey, "a");
  EXPECT_EQ(mouseRightKey, "b");
  EXPECT_EQ(mouseInUse, 0);
}

}  // namespace
