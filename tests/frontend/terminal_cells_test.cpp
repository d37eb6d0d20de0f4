// What the terminal shows of the emulated screen: characters through Unicode,
// attribute colours, the half-block picture of the graphics mode, and the colour
// a terminal of each depth is sent.
#include <gtest/gtest.h>

#include "frontend/terminal/cell_grid.h"
#include "frontend/terminal/colour_match.h"
#include "pc/cp437.h"
#include "pc/machine.h"

namespace {

using namespace frontend::terminal;

constexpr Rgb kBlack{0, 0, 0}, kBlue{0, 0, 170}, kRed{170, 0, 0}, kYellow{255, 255, 85},
    kGrey{170, 170, 170}, kWhite{255, 255, 255};

void putText(pc::Machine& m, int column, int row, std::uint8_t character, std::uint8_t attribute) {
  const auto offset = static_cast<std::uint16_t>((row * 80 + column) * 2);
  m.memory.write8(m.textSegment(), offset, character);
  m.memory.write8(m.textSegment(), static_cast<std::uint16_t>(offset + 1), attribute);
}

void fill(pc::Machine& m, int x0, int y0, int width, int height, std::uint8_t entry) {
  for (int y = y0; y < y0 + height; ++y) {
    for (int x = x0; x < x0 + width; ++x) m.vga.pixel(x, y) = entry;
  }
}

TEST(TerminalCells, TextModeIsTheTextScreenCellForCell) {
  pc::Machine m;
  putText(m, 0, 0, 'A', 0x1E);     // yellow on blue
  putText(m, 79, 24, 0xCD, 0x07);  // double line, grey on black
  putText(m, 5, 3, 0x84, 0x9C);    // ä, bright red on blue, blinking
  const CellGrid grid = cellsOf(m);
  ASSERT_EQ(grid.columns, 80);
  ASSERT_EQ(grid.rows, 25);
  EXPECT_EQ(grid.at(0, 0), (TerminalCell{U'A', kYellow, kBlue}));
  EXPECT_EQ(grid.at(79, 24), (TerminalCell{U'═', kGrey, kBlack}));
  EXPECT_EQ(grid.at(5, 3), (TerminalCell{U'ä', Rgb{255, 85, 85}, kBlue, true}));
  EXPECT_EQ(grid.at(1, 0), (TerminalCell{U' ', kGrey, kBlack})) << "a cleared cell";
}

TEST(TerminalCells, MonochromeUnderlineAndReverse) {
  pc::Machine m(pc::MachineConfig{.monochromeDisplay = true});
  putText(m, 0, 0, 'u', 0x01);
  putText(m, 1, 0, 'r', 0x70);
  const CellGrid grid = cellsOf(m);
  EXPECT_TRUE(grid.at(0, 0).underline);
  EXPECT_EQ(grid.at(1, 0).foreground, kBlack);
  EXPECT_EQ(grid.at(1, 0).background, kGrey);
}

// No byte of the screen may reach the terminal as a control character.
TEST(TerminalCells, EveryByteShowsAsAPrintableCharacter) {
  pc::Machine m;
  for (int byte = 0; byte < 256; ++byte)
    putText(m, byte % 80, byte / 80, static_cast<std::uint8_t>(byte), 7);
  const CellGrid grid = cellsOf(m);
  for (int byte = 0; byte < 256; ++byte) {
    const char32_t c = grid.at(byte % 80, byte / 80).character;
    EXPECT_TRUE(c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0)) << "byte " << byte;
  }
  EXPECT_EQ(grid.at(1, 0).character, U'☺');
  EXPECT_EQ(grid.at(21, 0).character, U'§');
  EXPECT_EQ(grid.at(127 % 80, 1).character, U'⌂');
}

TEST(TerminalCells, GraphicsCellsAreHalfBlocksOfTheirUpperAndLowerHalves) {
  pc::Machine m;
  m.setMode(12, 0, 0);
  fill(m, 0, 0, 8, 8, 4);  // cell (0,0): red over blue
  fill(m, 0, 8, 8, 8, 1);
  fill(m, 8, 0, 8, 16, 4);  // cell (1,0): red all over
  const CellGrid grid = cellsOf(m);
  ASSERT_EQ(grid.columns, 80);
  ASSERT_EQ(grid.rows, 30);
  EXPECT_EQ(grid.at(0, 0), (TerminalCell{kUpperHalfBlock, kRed, kBlue}));
  EXPECT_EQ(grid.at(1, 0), (TerminalCell{U' ', kRed, kRed}));
  EXPECT_EQ(grid.at(2, 0), (TerminalCell{U' ', kBlack, kBlack}));
}

TEST(TerminalCells, GraphicsCellsFollowThePalette) {
  pc::Machine m;
  m.setMode(12, 0, 0);
  m.vga.palette[4] = pc::packColour(63, 32, 0);
  fill(m, 0, 0, 8, 16, 4);
  EXPECT_EQ(cellsOf(m).at(0, 0).background, (Rgb{255, 130, 0}));
}

TEST(TerminalCells, AnOutlineThroughABlockStaysVisible) {
  pc::Machine m;
  m.setMode(12, 0, 0);
  fill(m, 0, 3, 8, 1, 15);  // one line across the upper half of cell (0,0)
  fill(m, 8, 3, 3, 1, 15);  // three dots of a line in cell (1,0): too few to show
  const CellGrid grid = cellsOf(m);
  EXPECT_EQ(grid.at(0, 0), (TerminalCell{kUpperHalfBlock, kWhite, kBlack}));
  EXPECT_EQ(grid.at(1, 0), (TerminalCell{U' ', kBlack, kBlack}));
}

TEST(TerminalCells, TextWrittenInGraphicsModeIsShownAsText) {
  pc::Machine m;
  m.setMode(12, 0, 0);
  const pc::Font& font = m.font();
  const std::uint8_t character = 0x8E;  // Ä
  for (int y = 0; y < 16; ++y) {        // the glyph in yellow (14) on entry 0, as the VGA draws it
    for (int x = 0; x < 8; ++x) {
      m.vga.pixel(16 + x, 16 + y) = (font.glyphRow(character, y) & (0x80 >> x)) ? 14 : 0;
    }
  }
  m.vga.graphicsText[1 * 80 + 2] = character;
  EXPECT_EQ(cellsOf(m).at(2, 1), (TerminalCell{U'Ä', kYellow, kBlack}));
}

struct ColourCase {
  const char* name;
  Rgb colour;
  ColourDepth depth;
  int expected;
};

TEST(TerminalColours, EachDepthGetsTheNearestColourItHas) {
  const ColourCase cases[] = {
      {"direct colour is exact", {12, 34, 56}, ColourDepth::direct, 0x0C2238},
      {"direct black is not the theme's colour 0", {0, 0, 0}, ColourDepth::direct, 0x010000},
      {"256: black is cube black", {0, 0, 0}, ColourDepth::colours256, 16},
      {"256: white is cube white", {255, 255, 255}, ColourDepth::colours256, 231},
      {"256: VGA red is the cube's 175,0,0", {170, 0, 0}, ColourDepth::colours256, 124},
      {"256: VGA dark grey is a grey step", {85, 85, 85}, ColourDepth::colours256, 240},
      {"256: an exact cube colour", {95, 135, 175}, ColourDepth::colours256, 67},
      {"16: VGA blue is ANSI blue", {0, 0, 170}, ColourDepth::colours16, 4},
      {"16: VGA brown is ANSI yellow", {170, 85, 0}, ColourDepth::colours16, 3},
      {"16: VGA yellow is bright yellow", {255, 255, 85}, ColourDepth::colours16, 11},
      {"8: bright yellow becomes yellow", {255, 255, 85}, ColourDepth::colours8, 3},
      {"no colour", {255, 0, 0}, ColourDepth::none, 0},
  };
  for (const ColourCase& c : cases) {
    EXPECT_EQ(terminalColour(c.colour, c.depth), c.expected) << c.name;
  }
  EXPECT_TRUE(needsBold({255, 255, 85}, ColourDepth::colours8));
  EXPECT_FALSE(needsBold({170, 85, 0}, ColourDepth::colours8));
  EXPECT_FALSE(needsBold({255, 255, 85}, ColourDepth::colours16));
}

TEST(TerminalColours, DepthFromTheColourCount) {
  EXPECT_EQ(depthForColourCount(1 << 24), ColourDepth::direct);
  EXPECT_EQ(depthForColourCount(256), ColourDepth::colours256);
  EXPECT_EQ(depthForColourCount(88), ColourDepth::colours16);
  EXPECT_EQ(depthForColourCount(8), ColourDepth::colours8);
  EXPECT_EQ(depthForColourCount(2), ColourDepth::none);
}

}  // namespace
