// The emulated PC on its own: adapters and their modes, memory, equipment word,
// mouse vector and driver.
#include <gtest/gtest.h>

#include "pc/interface/failure.h"
#include "pc/machine.h"

namespace {

// Checks the emulated machine from outside, mostly on a fresh pc::Machine built from a
// MachineConfig. The adapter tests ask the model alone which modes it offers; the others go
// through setMode, callInterrupt and memory reads. Interrupt calls take one register set and
// answer in another, so a test fills the first and examines the second.
struct AdapterCase {
  const char* name;
  const char* modes;  // the modes 1..13 that the adapter can enter
  int textPages;
  bool mono;
};

void PrintTo(const AdapterCase& c, std::ostream* os) {
  *os << c.name;
}

class AdapterPresets : public testing::TestWithParam<AdapterCase> {};

TEST_P(AdapterPresets, OfferExactlyTheirModes) {
  const AdapterCase& c = GetParam();
  const auto model = pc::adapterPreset(c.name);
  // Stops the test here for an unknown name, since the model is dereferenced below.
  ASSERT_TRUE(model);
  std::string offered;
  // Joins the offered modes into a list such as "1,2,11,13", so a mode too many fails just as a
  // missing one does. Mode 0 is checked separately because every preset has it.
  for (int n = 1; n <= 13; ++n) {
    if (model->offers(n)) offered += (offered.empty() ? "" : ",") + std::to_string(n);
  }
  EXPECT_EQ(offered, c.modes) << c.name;
  EXPECT_TRUE(model->offers(0)) << c.name;
  EXPECT_EQ(model->textPages, c.textPages) << c.name;
  EXPECT_EQ(model->monochromeDisplay, c.mono) << c.name;
}

INSTANTIATE_TEST_SUITE_P(All, AdapterPresets,
                         testing::Values(AdapterCase{"vga", "1,2,7,8,9,11,12,13", 8, false},
                                         AdapterCase{"mcga", "1,2,11,13", 8, false},
                                         AdapterCase{"ega", "1,2,7,8,9", 8, false},
                                         AdapterCase{"ega-mono", "10", 8, true},
                                         AdapterCase{"cga", "1,2", 8, false},
                                         AdapterCase{"hercules", "3", 1, true},
                                         AdapterCase{"none", "", 1, true}));

TEST(AdapterModes, ParsesListsAndNamesTheBadEntry) {
  const auto model = pc::adapterWithModes("2,9,11,12,13");
  EXPECT_TRUE(model.offers(12));
  EXPECT_FALSE(model.offers(10));
  // 5 lies within 1 to 13, but none of the presets above offers it.
  for (const char* bad : {"", "1,,2", "1,2,", "x", "5", "14", "-1", "1;2"}) {
    EXPECT_THROW(pc::adapterWithModes(bad), std::invalid_argument) << "'" << bad << "'";
  }
  EXPECT_EQ(pc::adapterPreset("svga"), std::nullopt);
}

TEST(Machine, ModeItCannotEnterFailsAndLeavesTheModeAlone) {
  pc::Machine m(pc::MachineConfig{.adapter = *pc::adapterPreset("cga")});
  EXPECT_THROW(m.setMode(12, 0, 0), pc::Failure);
  EXPECT_EQ(m.vga.mode->number, 0);
  m.setMode(2, 0, 0);
  EXPECT_EQ(m.vga.width(), 640);
  EXPECT_EQ(m.vga.height(), 200);
}

TEST(Machine, EquipmentWordAndTextSegmentFollowTheDisplay) {
  pc::Machine colour;
  pc::Registers in, out;
  colour.callInterrupt(0x11, in, out);
  // Bits 4 and 5 of the equipment word give the initial display: 2 is 80-column colour, 3 is
  // monochrome.
  EXPECT_EQ((out.ax >> 4) & 3, 2);
  EXPECT_EQ(colour.textSegment(), 0xB800);
  pc::Machine mono(pc::MachineConfig{.monochromeDisplay = true});
  mono.callInterrupt(0x11, in, out);
  EXPECT_EQ((out.ax >> 4) & 3, 3);
  EXPECT_EQ(mono.textSegment(), 0xB000);
}

TEST(Machine, MemoryWrapsLikeARealModeAddress) {
  pc::Machine m;
  // FFFFh * 16 + 10h = 100000h, one more than 20 address bits can hold.
  m.memory.write8(0xFFFF, 0x0010, 0xAB);  // FFFF:0010 is linear 0 again
  EXPECT_EQ(m.memory.read8(0, 0), 0xAB);
}

struct MouseCase {
  pc::MouseSetup setup;
  std::uint16_t segment, offset;  // expected vector
  bool answers;
};

TEST(Machine, MouseVectorTellsWhetherADriverIsThere) {
  for (const MouseCase& c : {MouseCase{pc::MouseSetup::none, 0, 0, false},
                             MouseCase{pc::MouseSetup::inert, 0xF000, 0x0110, false},
                             MouseCase{pc::MouseSetup::installed, 0xF000, 0x0100, true}}) {
    pc::Machine m(pc::MachineConfig{.mouse = c.setup});
    // Vector 33h lies at 33h * 4 = CCh, the offset word first and the segment after it.
    EXPECT_EQ(m.memory.read16(0, 0xCC), c.offset);
    EXPECT_EQ(m.memory.read16(0, 0xCE), c.segment);
    pc::Registers in, out;
    m.callInterrupt(0x33, in, out);
    // AX is 0 on entry, which asks the driver to reset; a driver that is there answers FFFFh.
    EXPECT_EQ(out.ax, c.answers ? 0xFFFF : 0) << static_cast<int>(c.setup);
    if (c.setup == pc::MouseSetup::inert) {
      // CFh is IRET: the inert vector points to a handler that returns at once.
      EXPECT_EQ(m.memory.read8(c.segment, c.offset), 0xCF);
    }
  }
}

TEST(MouseDriver, MovesAtTheMickeyRatioAndClampsToTheScreen) {
  pc::Machine m;
  pc::Registers in, out;
  // Function 0Fh sets the mickeys for 8 pixels, across in CX and down in DX. Function 4 below sets
  // the position.
  in.ax = 0x0F;
  in.cx = 30;
  in.dx = 20;
  m.callInterrupt(0x33, in, out);
  in = {};
  in.ax = 4;
  in.cx = 300;
  in.dx = 100;
  m.callInterrupt(0x33, in, out);
  m.mouse.move(30, 20);  // 30 mickeys = 8 pixels across, 20 = 8 pixels down
  m.mouse.move(4, 3);    // not yet a whole pixel: kept for the next motion
  // The first motion gives 300 + 8 = 308. The second adds 4 * 8 / 30, one pixel and a small
  // remainder, which makes 309. Downwards it is 100 + 8, then 3 * 8 / 20, again one pixel: 109.
  EXPECT_EQ(m.mouse.x(), 309);
  EXPECT_EQ(m.mouse.y(), 109);
  m.mouse.move(-100000, 100000);
  EXPECT_EQ(m.mouse.x(), 0);
  EXPECT_EQ(m.mouse.y(), 199);
  // Multiplied by 8, this motion no longer fits into 32 bits, yet the position must still stop at
  // the right and upper edges.
  m.mouse.move(2000000000, -2000000000);  // no overflow however large the motion
  EXPECT_EQ(m.mouse.x(), 639);
  EXPECT_EQ(m.mouse.y(), 0);
}

}  // namespace
