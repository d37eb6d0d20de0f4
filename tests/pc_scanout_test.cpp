// Scan-out of the graphics modes: every pixel of the RGBA image is its palette
// entry's colour, at 8 bits per channel, opaque.
#include <gtest/gtest.h>

#include "pc/machine.h"
#include "pc/scanout.h"

namespace {

TEST(ScanOutGraphics, EveryPixelShowsItsPaletteEntry) {
  for (int mode : {12, 13}) {
    pc::Machine machine;
    machine.setMode(mode, 0, 0);
    pc::Vga& vga = machine.vga;
    for (int i = 0; i < 16; ++i) {
      vga.palette[static_cast<std::size_t>(i)] = pc::packColour(i * 4, 63 - i * 4, (i * 13) % 64);
    }
    for (int y = 0; y < vga.height(); ++y) {
      for (int x = 0; x < vga.width(); ++x)
        vga.pixel(x, y) = static_cast<std::uint8_t>((x * 7 + y * 3) % 16);
    }
    pc::RgbaImage image;
    pc::scanOut(machine, image);
    ASSERT_EQ(image.width, vga.width());
    ASSERT_EQ(image.height, vga.height());
    for (int y = 0; y < vga.height(); ++y) {
      for (int x = 0; x < vga.width(); ++x) {
        const pc::PackedColour c = vga.palette[vga.pixel(x, y)];
        const std::uint8_t* p = &image.bytes[static_cast<std::size_t>((y * image.width + x) * 4)];
        const std::uint8_t expected[4] = {pc::levelTo8Bit(pc::redOf(c)),
                                          pc::levelTo8Bit(pc::greenOf(c)),
                                          pc::levelTo8Bit(pc::blueOf(c)), 255};
        ASSERT_EQ(std::vector<std::uint8_t>(p, p + 4),
                  std::vector<std::uint8_t>(expected, expected + 4))
            << "mode " << mode << " pixel " << x << "," << y;
      }
    }
  }
}

}  // namespace

namespace {

// Which of the 16 pixel rows of the cell at (row 1, column 1) the cursor lights.
std::string litCursorRows(std::uint8_t start, std::uint8_t stop, bool phaseOn) {
  pc::Machine machine;  // text mode, blank cells in 07h
  machine.vga.cursor = pc::TextCursor{1, 1, true, start, stop};
  pc::RgbaImage image;
  pc::scanOut(machine, image, pc::ScanOutOptions{phaseOn, true});
  std::string rows;
  for (int y = 0; y < 16; ++y) {
    const std::uint8_t red = image.bytes[static_cast<std::size_t>(y * image.width * 4 + 2 * 4)];
    rows += red != 0 ? '#' : '.';
  }
  return rows;
}

TEST(ScanOutText, CursorLinesOfAnEightLineCellAreStretchedToSixteen) {
  EXPECT_EQ(litCursorRows(7, 7, true), "..............##");     // thin line: insert mode
  EXPECT_EQ(litCursorRows(4, 7, true), "........########");     // lower half: overwrite mode
  EXPECT_EQ(litCursorRows(11, 12, true), "...........##...");   // given for 16 lines: as is
  EXPECT_EQ(litCursorRows(13, 14, false), "................");  // the dark blink phase
}

}  // namespace

namespace {

// The cell at row 1, column 1 as rows of '#' (foreground) and '.' (background), 9 dots
// wide, after writing `ch` with `attr` into text memory.
std::vector<std::string> cellPicture(std::uint8_t ch, std::uint8_t attr, bool mono) {
  pc::Machine machine(pc::MachineConfig{.monochromeDisplay = mono});
  machine.vga.cursor.visible = false;
  machine.memory.write8(machine.textSegment(), 0, ch);
  machine.memory.write8(machine.textSegment(), 1, attr);
  pc::RgbaImage image;
  pc::scanOut(machine, image);
  EXPECT_EQ(image.width, 720);
  EXPECT_EQ(image.height, 400);
  const pc::CellColours colours = pc::attributeColours(attr, mono);
  const std::uint8_t fgRed = pc::levelTo8Bit(pc::redOf(pc::kDefaultPalette[colours.foreground]));
  const std::uint8_t bgRed = pc::levelTo8Bit(pc::redOf(pc::kDefaultPalette[colours.background]));
  std::vector<std::string> rows;
  for (int y = 0; y < 16; ++y) {
    std::string row;
    for (int x = 0; x < 9; ++x) {
      const std::uint8_t red = image.bytes[static_cast<std::size_t>((y * image.width + x) * 4)];
      row += red == fgRed ? '#' : red == bgRed ? '.' : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

TEST(ScanOutText, GlyphsInTheAttributeColoursWithTheNinthDot) {
  const pc::Font& font = pc::builtinFont();
  for (const std::uint8_t ch : {std::uint8_t{'A'}, std::uint8_t{0xC4}, std::uint8_t{0xB3}}) {
    const auto rows = cellPicture(ch, 0x4E, false);  // yellow on red
    for (int y = 0; y < 16; ++y) {
      std::string expected;
      const std::uint8_t bits = font.glyphRow(ch, y);
      for (int x = 0; x < 8; ++x) expected += (bits & (0x80 >> x)) != 0 ? '#' : '.';
      // Only the line-drawing characters C0h to DFh carry their last dot into the 9th.
      expected += ch >= 0xC0 && ch <= 0xDF && (bits & 1) != 0 ? '#' : '.';
      EXPECT_EQ(rows[static_cast<std::size_t>(y)], expected) << "char " << int{ch} << " row " << y;
    }
  }
}

TEST(ScanOutText, MonochromeAttributesUnderlineAndReverse) {
  EXPECT_EQ(cellPicture(' ', 0x01, true)[14], "#########");  // underline
  EXPECT_EQ(cellPicture(' ', 0x07, true)[14], ".........");
  EXPECT_EQ(pc::attributeColours(0x70, true).background, 7);  // reverse: black on grey
  EXPECT_EQ(pc::attributeColours(0x70, true).foreground, 0);
  EXPECT_EQ(pc::attributeColours(0x0F, true).foreground, 15);  // bright
}

}  // namespace
