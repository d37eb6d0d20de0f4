// Direct text-memory writes and rectangle copies, read back cell by cell.
#include <gtest/gtest.h>

#include <vector>

#include "ttools_screen.h"

namespace {

using toolkit_testing::ToolkitPc;

TEST(TextScreen, WriteAtPutsCharacterThenAttribute) {
  ToolkitPc pc;
  writeAt(3, 2, pc::cp437("Größe"), 0x1E);
  EXPECT_EQ(pc.text(2, 1, 9), "  Größe  ");
  for (int column = 3; column <= 7; ++column) EXPECT_EQ(pc.cell(column, 2).attribute, 0x1E);
  EXPECT_EQ(pc.cell(2, 2).attribute, 0x07);
  EXPECT_EQ(pc.machine.memory.read8(0xB800, 160 + 4), 'G');  // (3, 2): offset 164
  EXPECT_EQ(pc.machine.memory.read8(0xB800, 160 + 5), 0x1E);
}

TEST(TextScreen, MonochromeDisplayWritesToB000) {
  ToolkitPc pc(pc::MachineConfig{.monochromeDisplay = true});
  writeAt(1, 1, "M", 0x70);
  EXPECT_EQ(pc.machine.memory.read8(0xB000, 0), 'M');
  EXPECT_EQ(pc.machine.memory.read8(0xB800, 0), 0);
}

TEST(TextScreen, TextPastColumn80GoesOnInTheNextRow) {
  ToolkitPc pc;
  writeAt(80, 3, "ab", 0x07);
  EXPECT_EQ(pc.text(3, 80, 1), "a");
  EXPECT_EQ(pc.text(4, 1, 1), "b");
}

TEST(TextScreen, EmptyTextChangesNothing) {
  ToolkitPc pc;
  pc.fillPattern();
  const auto before = pc.textMemory();
  writeAt(10, 10, "", 0x4F);
  EXPECT_EQ(pc.textMemory(), before);
}

TEST(TextScreen, WritesStayInsideTextMemory) {
  ToolkitPc pc;
  // Row 205 starts at offset 32640; a 100-character text would run past 32 KB.
  writeAt(1, 205, std::string(100, 'x'), 0x07);
  EXPECT_EQ(pc.machine.memory.read8(0xB800, 0x7FFE), 'x');  // last cell of the window
  EXPECT_EQ(pc.machine.memory.read8(0xC000, 0), 0);         // beyond it: untouched
  writeAt(1, 0, std::string(82, 'y'), 0x07);                // row 0: before the start
  EXPECT_EQ(pc.text(1, 1, 2), "yy");                        // only its overflow lands
  EXPECT_EQ(pc.machine.memory.read8(0xB7FF, 0x000E), 0);    // 16 bytes below B800:0000
}

// The cells of a rectangle, row after row.
std::vector<TextCell> cellsOf(const ToolkitPc& pc, int column, int row, int width, int height) {
  std::vector<TextCell> cells;
  for (int r = row; r < row + height; ++r) {
    for (int c = column; c < column + width; ++c) cells.push_back(pc.cell(c, r));
  }
  return cells;
}

TEST(TextScreen, RectangleCopiedOutAndBackIsExact) {
  ToolkitPc pc;
  pc.fillPattern();
  const auto original = cellsOf(pc, 5, 3, 12, 4);
  std::vector<TextCell> buffer(12 * 4);
  videoCopyRect(5, 3, 12, 4, buffer, kScreenToBuffer);
  EXPECT_EQ(buffer, original);  // row after row, no gaps
  writeAt(1, 3, std::string(80 * 4, '#'), 0x4F);
  videoCopyRect(5, 3, 12, 4, buffer, kBufferToScreen);
  EXPECT_EQ(cellsOf(pc, 5, 3, 12, 4), original);
  EXPECT_EQ(pc.text(3, 1, 4) + pc.text(6, 17, 4), "########");  // around it: as overwritten
}

TEST(TextScreen, RectangleCopiedBackElsewhereKeepsItsContent) {
  ToolkitPc pc;
  pc.fillPattern();
  const auto original = cellsOf(pc, 5, 3, 7, 3);
  std::vector<TextCell> buffer(7 * 3);
  videoCopyRect(5, 3, 7, 3, buffer, kScreenToBuffer);
  videoCopyRect(10, 8, 7, 3, buffer, kBufferToScreen);
  EXPECT_EQ(cellsOf(pc, 10, 8, 7, 3), original);
}

TEST(TextScreen, RectangleCopyStopsWhereTheBufferEnds) {
  ToolkitPc pc;
  pc.fillPattern();
  const auto before = pc.textMemory();
  std::vector<TextCell> buffer(5, TextCell{'z', 0x07});
  videoCopyRect(1, 1, 10, 10, buffer, kBufferToScreen);
  EXPECT_EQ(pc.text(1, 1, 6), std::string("zzzzz") + char(before[10]));
}

TEST(TextScreen, EmptyRectangleCopiesNothing) {
  ToolkitPc pc;
  pc.fillPattern();
  const auto before = pc.textMemory();
  std::vector<TextCell> buffer(4, TextCell{'z', 0x07});
  videoCopyRect(1, 1, 0, 4, buffer, kBufferToScreen);
  videoCopyRect(1, 1, 4, 0, buffer, kBufferToScreen);
  EXPECT_EQ(pc.textMemory(), before);
}

}  // namespace
