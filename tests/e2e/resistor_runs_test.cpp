// The three resistor screens as a user types them into the headless binary: the
// resistance shown on row 26, ring wrap, and the ring colours of a screenshot.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>

#include "e2e/png_pixels.h"
#include "e2e/run_farbcode.h"

namespace {

using e2e::runFarbcode;

// Title key, then the menu item: Enter for the standard screen, hot keys p and n.
const std::string kStandard = "x Enter ";
const std::string kPrecision = "x p ";
const std::string kNtc = "x n ";

e2e::RunResult typeKeys(const std::string& keys) {
  return runFarbcode({"--frontend", "headless", "--keys", keys, "--dump-text"});
}

struct ResistanceCase {
  const char* name;
  std::string keys;
  const char* value;  // columns 34 to 40
  const char* unit;   // columns 42 to 46
};

TEST(ResistanceLine, ShowsTheResistanceOfTheChosenRings) {
  const ResistanceCase cases[] = {
      {"47 x 100", kStandard + "Up*4 Space Up*7 Space Up*2", "   4.70", " kOhm"},
      {"10 x 1M", kStandard + "Up Space Space Up*6", "  10.00", " MOhm"},
      {"00 x any", kStandard + "Space Space Down*2", "   0.00", "  Ohm"},
      {"99 x 1k", kStandard + "Down Space Down Space Up*3", "  99.00", " kOhm"},
      {"99 x 10k", kStandard + "Down Space Down Space Up*4", " 990.00", " kOhm"},
      {"99 x 100k", kStandard + "Down Space Down Space Up*5", "   9.90", " MOhm"},
      {"chosen multiplier stays on ring T", kStandard + "Up*4 Space Up*7 Space Up*2 Space Up",
       "   4.70", " kOhm"},
      {"100 x 0.01", kPrecision + "Up Space Space Space Down", "   1.00", "  Ohm"},
      {"999 x 1M", kPrecision + "Down Space Down Space Down Space Up*6", " 999.00", " MOhm"},
      {"100 x 0.1", kPrecision + "Up Space Space Space Down*2", "  10.00", "  Ohm"},
      {"NTC 47 x 10", kNtc + "Up*4 Space Up*7 Space Up", " 470.00", "  Ohm"},
      {"NTC 10 x 0.01", kNtc + "Up Space Space Down", "   0.10", "  Ohm"},
      {"H and P act as cursor keys", kStandard + "H*5 P Space H*7 Space H*2", "   4.70", " kOhm"},
  };
  for (const ResistanceCase& c : cases) {
    const e2e::RunResult r = typeKeys(c.keys);
    EXPECT_EQ(r.status, 3) << c.name << ": " << r.err;
    const std::string row = r.row(26);
    ASSERT_GE(row.size(), 46U) << c.name;
    EXPECT_EQ(row.substr(33, 7), c.value) << c.name;
    EXPECT_EQ(row.substr(41, 5), c.unit) << c.name;
  }
}

struct WrapCase {
  const char* name;
  std::string keys;
  int row;
  const char* colourName;  // from column 32
};

TEST(RingWrap, EveryRingWrapsAtBothEnds) {
  const WrapCase cases[] = {
      {"standard B down", kStandard + "Down", 18, "weiß"},
      {"standard B up", kStandard + "Down Up", 18, "schwarz"},
      {"standard D down", kStandard + "Space*2 Down", 22, "blau"},
      {"standard D up", kStandard + "Space*2 Up*7", 22, "schwarz"},
      {"standard T down", kStandard + "Space*3 Down", 24, "keine"},
      {"standard T up", kStandard + "Space*3 Up*3", 24, "gold"},
      {"precision A down", kPrecision + "Down", 16, "weiß"},
      {"precision D down", kPrecision + "Space*3 Down", 22, "silber"},
      {"precision D up", kPrecision + "Space*3 Down Up", 22, "schwarz"},
      {"precision T up", kPrecision + "Space*4 Up*2", 24, "braun"},
      {"precision T down", kPrecision + "Space*4 Down", 24, "rot"},
      {"ntc T down", kNtc + "Space*3 Down", 24, "keine"},
      {"ntc T up", kNtc + "Space*3 Down Up", 24, "braun"},
  };
  for (const WrapCase& c : cases) {
    const std::string row = typeKeys(c.keys).row(c.row);
    EXPECT_EQ(row.substr(14, 17), std::string("Ring ") + row[19] + " : Farbe = ") << c.name;
    EXPECT_EQ(row.substr(31, std::string(c.colourName).size()), c.colourName) << c.name;
  }
}

TEST(RingKeys, EscOnAnyRingEndsTheProgramInTextMode) {
  for (const std::string& keys : {kStandard + "Esc", kStandard + "Space*3 Up Esc",
                                  kPrecision + "Space*2 Esc", kNtc + "Space*3 Esc"}) {
    const e2e::RunResult r = typeKeys(keys);
    EXPECT_EQ(r.status, 0) << keys << ": " << r.err;
    std::string blankTextScreen;
    for (int row = 1; row <= 25; ++row) blankTextScreen += std::string(80, ' ') + "\n";
    EXPECT_EQ(r.out, blankTextScreen) << keys;
  }
}

// Screenshot colour of palette entry k of the resistor palette.
e2e::Rgb resistorColour(int entry) {
  static const std::array<std::int32_t, 16> packed = {
      0,       0,       3106,    63,    10047,   13371, 11520, 4137984,
      2691627, 2107172, 4144959, 11583, 3553847, 0,     0,     4144958};
  return e2e::packedToRgb(packed[static_cast<std::size_t>(entry)]);
}

struct PixelCheck {
  int x, y;  // viewport point; the screen pixel is (x + 90, y + 50)
  int entry;
};

void expectPixels(const std::string& keys, const std::vector<PixelCheck>& checks) {
  const std::string png = e2e::temporaryDirectory() + "/screen.png";
  const e2e::RunResult r =
      runFarbcode({"--frontend", "headless", "--keys", keys, "--screenshot", png});
  ASSERT_EQ(r.status, 3) << r.err;
  const e2e::PngPixels pixels(png);
  ASSERT_EQ(pixels.width(), 640);
  ASSERT_EQ(pixels.height(), 480);
  for (const PixelCheck& c : checks) {
    EXPECT_EQ(pixels.at(c.x + 90, c.y + 50), resistorColour(c.entry))
        << keys << " at (" << c.x << "," << c.y << ")";
  }
  std::remove(png.c_str());
}

struct ScreenshotCase {
  const char* name;
  std::string keys;
  std::vector<PixelCheck> checks;
};

TEST(RingColours, ScreenshotShowsTheChosenColoursAtTheFillPoints) {
  const ScreenshotCase cases[] = {
      {"standard: gelb, violett, rot, silber; gaps and body ends black; outlines",
       kStandard + "Up*4 Space Up*7 Space Up*2 Space Up",
       {{152, 27, 5},
        {212, 27, 8},
        {272, 27, 3},
        {332, 27, 12},
        {182, 27, 0},
        {60, 27, 0},
        {50, 60, 15},
        {150, 60, 15}}},
      {"precision: weiß, grau, blau, gold, rot",
       kPrecision + "Down Space Down*2 Space Up*6 Space Down*2 Space Up",
       {{92, 27, 10}, {152, 27, 9}, {212, 27, 7}, {272, 27, 11}, {332, 27, 3}, {122, 27, 0}}},
      {"ntc: orange, grün, gold, silber; right cap filled to the circle, left cap black",
       kNtc + "Up*3 Space Up*5 Space Up*7 Space Up*3",
       {{182, 60, 4},
        {212, 60, 6},
        {242, 60, 11},
        {272, 60, 12},
        {290, 60, 12},
        {272, 30, 12},
        {272, 120, 12},
        {160, 60, 0},
        {165, 100, 0},
        {310, 75, 0}}},
  };
  for (const ScreenshotCase& c : cases) {
    SCOPED_TRACE(c.name);
    expectPixels(c.keys, c.checks);
  }
}

}  // namespace
