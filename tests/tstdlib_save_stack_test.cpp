// The window save stack: nested saves restored in reverse give the screen back
// cell for cell; a full buffer, too many saves and a restore with nothing saved end
// the program with a message on a cleared screen.
#include <gtest/gtest.h>

#include <functional>

#include "ttools_screen.h"

namespace {

using toolkit_testing::Legend;
using toolkit_testing::ToolkitPc;

TEST(SaveStack, NestedSavesRestoredInReverseGiveTheScreenBack) {
  ToolkitPc pc;
  pc.fillPattern();
  const auto before = pc.textMemory();
  saveWindow(5, 5, 31, 11);
  drawWindow(5, 5, 30, 10, " Eins ", 0x70, 0x70, 1, kWithShadow);
  saveWindow(20, 8, 41, 13);
  drawWindow(20, 8, 40, 12, " Zwei ", 0x4F, 0x4F, 4, kWithShadow);
  EXPECT_EQ(windowSaveDepth, 3);
  EXPECT_EQ(windowSaveStarts[2], 1 + 31 * 11);
  EXPECT_EQ(windowSaveStarts[3], 1 + 31 * 11 + 41 * 13);
  restoreWindow(20, 8, 41, 13);
  restoreWindow(5, 5, 31, 11);
  EXPECT_EQ(windowSaveDepth, 1);
  EXPECT_EQ(pc.textMemory(), before);
}

// The screen the program ends on: cleared in 07h, the message at column 25, row 12.
void expectEndScreen(const ToolkitPc& pc, const std::string& message) {
  const Legend plain = {{0x07, '-'}};
  const std::size_t width = pc::cp437(message).size();
  for (int row = 1; row <= 25; ++row) {
    const std::string expected = row == 12
                                     ? std::string(24, ' ') + message + std::string(56 - width, ' ')
                                     : std::string(80, ' ');
    ASSERT_EQ(pc.text(row), expected) << "row " << row;
    ASSERT_EQ(pc.attributes(row, 1, 80, plain), std::string(80, '-')) << "row " << row;
  }
}

// The reason the end of the program keeps: the message, so that a library end is told
// from an ordinary one without reading the screen.
std::string endReason(const std::function<void()>& call) {
  try {
    call();
  } catch (const pc::ProgramEnd& end) {
    return end.reason();
  }
  return "(the program did not end)";
}

TEST(SaveStack, SecondFullScreenDoesNotFit) {
  ToolkitPc pc;
  pc.fillPattern();
  saveWindow(1, 1, 80, 25);                               // indices 1 to 2000
  EXPECT_EQ(endReason([] { saveWindow(1, 1, 80, 25); }),  // 2001 + 2000 > 4000
            "Window-Pufferspeicher zu klein");
  expectEndScreen(pc, "Window-Pufferspeicher zu klein");
  EXPECT_EQ(windowSaveDepth, 2);  // nothing saved
}

TEST(SaveStack, BufferHolds3999Cells) {
  ToolkitPc pc;
  saveWindow(1, 1, 80, 25);
  saveWindow(1, 1, 1999, 1);  // 2001 + 1999 = 4000: fits
  EXPECT_EQ(windowSaveStarts[3], 4000);
  EXPECT_THROW(saveWindow(1, 1, 1, 1), pc::ProgramEnd);
}

TEST(SaveStack, NineRectanglesAtMost) {
  ToolkitPc pc;
  for (int i = 0; i < 9; ++i) saveWindow(1, 1, 2, 2);
  EXPECT_EQ(windowSaveDepth, 10);
  EXPECT_EQ(endReason([] { saveWindow(1, 1, 2, 2); }), "Window-Stapel erschöpft");
  expectEndScreen(pc, "Window-Stapel erschöpft");
}

TEST(SaveStack, RestoreWithNothingSaved) {
  ToolkitPc pc;
  EXPECT_EQ(endReason([] { restoreWindow(1, 1, 2, 2); }), "Window-Stapel leer");
  expectEndScreen(pc, "Window-Stapel leer");
  EXPECT_EQ(windowSaveDepth, 1);
}

TEST(SaveStack, RowsBelowTheScreenAreReservedButNotCopied) {
  ToolkitPc pc;
  pc.fillPattern();
  const auto before = pc.textMemory();
  saveWindow(10, 22, 10, 6);  // rows 22 to 27
  EXPECT_EQ(windowSaveStarts[2], 1 + 60);
  // Text memory past the screen changes meanwhile; the restore must not touch it.
  pc.machine.memory.write8(pc.machine.textSegment(), 4000 + 20, 'Z');
  writeAt(1, 22, std::string(80 * 4, '#'), 0x4F);
  restoreWindow(10, 22, 10, 6);
  const auto after = pc.textMemory();
  EXPECT_EQ(after[4000 + 20], 'Z');
  for (int row = 22; row <= 25; ++row) {
    for (int column = 10; column < 20; ++column) {
      const std::size_t at = std::size_t((row - 1) * 160 + (column - 1) * 2);
      ASSERT_EQ(after[at], before[at]) << "column " << column << ", row " << row;
      ASSERT_EQ(after[at + 1], before[at + 1]) << "column " << column << ", row " << row;
    }
  }
}

}  // namespace
