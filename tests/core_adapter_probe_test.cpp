// The adapter probe at start-up: which modes succeed, and what the text screen
// says about an adapter without the 640x480 16-colour mode.
#include <gtest/gtest.h>

#include "core/KORVAN.h"
#include "program_run.h"

namespace {

using testing_support::ProgramRun;
using testing_support::Stop;

const std::string kNote = "NOTE : Graphic cannot be displayed on screen.";
const std::string kCga = std::string(16, ' ') + "          CGA Card Installed !";
const std::string kHercules = std::string(16, ' ') + "       Hercules Card Installed !";
const std::string kEgaColour = std::string(29, ' ') + " EGA Card (Color) Installed !";
const std::string kEgaMono = std::string(29, ' ') + "       EGA Card (B/W) installed !";
const std::string kMcga = std::string(29, ' ') + "         MCGA Card Installed !";
const std::string kNone = std::string(29, ' ') + "       No Graphic Card Installed !";

pc::MachineConfig withAdapter(const pc::AdapterModel& adapter) {
  pc::MachineConfig config;
  config.adapter = adapter;
  return config;
}

struct AdapterCase {
  const char* name;
  pc::AdapterModel adapter;
  std::string row12;  // "" when a VGA was found and the program went on
};

std::vector<AdapterCase> adapterCases() {
  return {
      {"vga preset", *pc::adapterPreset("vga"), ""},
      {"mcga preset", *pc::adapterPreset("mcga"), kMcga},
      {"ega preset", *pc::adapterPreset("ega"), kEgaColour},
      // Mode 10 is graphics: the EGA message stays and "No Graphic Card" does not follow.
      {"ega-mono preset", *pc::adapterPreset("ega-mono"), kEgaMono},
      {"cga preset", *pc::adapterPreset("cga"), kCga},
      {"hercules preset", *pc::adapterPreset("hercules"), kHercules},
      {"no graphics", *pc::adapterPreset("none"), kNone},
      {"2,9,11,12,13", pc::adapterWithModes("2,9,11,12,13"), ""},
      {"2,9,10,11,12,13", pc::adapterWithModes("2,9,10,11,12,13"), ""},
      {"1,2,11,13", pc::adapterWithModes("1,2,11,13"), kMcga},
      {"1,2,7,8,9", pc::adapterWithModes("1,2,7,8,9"), kEgaColour},
      {"1,2", pc::adapterWithModes("1,2"), kCga},
      {"3", pc::adapterWithModes("3"), kHercules},
      // Hercules, printed second, covers the CGA message completely.
      {"2,3", pc::adapterWithModes("2,3"), kHercules},
      // EGA monochrome, printed after EGA colour, is the longer of the two.
      {"2,9,10", pc::adapterWithModes("2,9,10"), kEgaMono},
      // EGA monochrome starts at column 30 and leaves the start of the CGA message.
      {"2,10", pc::adapterWithModes("2,10"), kCga.substr(0, 29) + kEgaMono.substr(29)},
  };
}

TEST(AdapterProbe, TheTextScreenNamesTheAdapter) {
  for (const AdapterCase& c : adapterCases()) {
    ProgramRun run(withAdapter(c.adapter));
    const Stop stop = run.run(startUp);
    if (c.row12.empty()) {
      // A VGA goes on to the graphics screens, which wait for keys.
      EXPECT_EQ(stop, Stop::keysRanOut) << c.name;
      EXPECT_EQ(run.machine.vga.mode->number, 12) << c.name;
      continue;
    }
    EXPECT_EQ(stop, Stop::programEnded) << c.name;
    EXPECT_EQ(run.machine.vga.mode->number, 0) << c.name;
    EXPECT_EQ(run.row(12), c.row12) << c.name;
    EXPECT_EQ(run.row(13), kNote) << c.name;
    for (int r : {1, 11, 14, 25}) EXPECT_EQ(run.row(r), "") << c.name << " row " << r;
    // The messages stand on page 1, or on page 0 where the adapter has no other.
    const int expectedPage = c.adapter.textPages > 1 ? 1 : 0;
    EXPECT_EQ(run.machine.vga.visiblePage, expectedPage) << c.name;
    EXPECT_TRUE(run.machine.vga.cursor.visible) << c.name;
  }
}

TEST(AdapterProbe, RecordsEachModeThatCanBeEntered) {
  ProgramRun run(withAdapter(*pc::adapterPreset("vga")));
  probeDisplayModes();
  const ModeTable expected = {0, 1, 2, 0, 0, 0, 0, 7, 8, 9, 0, 11, 12, 13};
  EXPECT_EQ(modeAvailable, expected);
}

TEST(AdapterProbe, ModesFiveAndSixAlwaysFail) {
  ProgramRun run(withAdapter(pc::adapterWithModes("1,2,3,4,7,8,9,10,11,12,13")));
  probeDisplayModes();
  EXPECT_EQ(modeAvailable[5], 0);
  EXPECT_EQ(modeAvailable[6], 0);
  EXPECT_EQ(modeAvailable[13], 13);
}

TEST(AdapterProbe, VgaTestStopsTheEvaluation) {
  ModeTable modes{};
  modes[2] = 2;
  modes[12] = 12;
  modes[11] = 0;
  const std::vector<AdapterFinding> found = findAdapters(modes);
  ASSERT_EQ(found.size(), 2U);
  EXPECT_FALSE(found[0].isVga);  // the CGA test holds first and prints
  EXPECT_TRUE(found[1].isVga);
  EXPECT_EQ(found[1].row, 12);
  EXPECT_EQ(found[1].column, 30);
}

TEST(AdapterProbe, WaitsThreeSecondsUnlessAKeyComes) {
  ProgramRun idle(withAdapter(*pc::adapterPreset("cga")));
  ASSERT_EQ(idle.run(startUp), Stop::programEnded);
  EXPECT_EQ(idle.machine.clock.now(), std::chrono::seconds(3));

  ProgramRun pressed(withAdapter(*pc::adapterPreset("cga")));
  pressed.type({"x"});
  ASSERT_EQ(pressed.run(startUp), Stop::programEnded);
  EXPECT_EQ(pressed.machine.clock.now(), std::chrono::seconds(0));
  EXPECT_EQ(pressed.row(12), kCga);
}

}  // namespace
