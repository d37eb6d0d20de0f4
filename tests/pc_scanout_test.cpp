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
