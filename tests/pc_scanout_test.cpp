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
