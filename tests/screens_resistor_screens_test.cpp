// The three resistor screens run in-process: their texts, the ring colours and
// the containment of every ring fill.
#include "screens/screens.h"

#include <gtest/gtest.h>

#include "core/KORVAN.h"
#include "screen_run.h"

namespace {

using testing_support::blanks;
using testing_support::keys;
using testing_support::repeated;
using testing_support::RingArea;
using testing_support::Stop;

using ScreenRun = testing_support::ResistorScreenRun;

TEST(StandardResistorScreen, FirstRingIsShownAtOnce) {
  const ScreenRun s(standardResistorScreen, {});
  ASSERT_EQ(s.stop, Stop::keysRanOut);
  EXPECT_EQ(s.row(1), blanks(22) + "FARBCODE WIDERSTÄNDE (5%, 10% und 20%)");
  EXPECT_EQ(s.row(2), blanks(15) + "CrsrUp/Dn = nächste Farbe, SPACE = nächster Farbring");
  EXPECT_EQ(s.row(14), blanks(32) + "B      C       D      T");
  EXPECT_EQ(s.row(18), blanks(14) + "Ring B : Farbe = schwarz        Wert = 0 (*10)");
  EXPECT_EQ(s.row(20), blanks(14) + "Ring C : Farbe =");
  EXPECT_EQ(s.row(26), blanks(14) + "Widerstandswert =");
  EXPECT_EQ(s.viewportPixel(152, 27), 1);
  EXPECT_EQ(s.machine.vga.colour.foreground, 10);
}

TEST(StandardResistorScreen, ShowsAllFourRingsWhenItReturns) {
  const ScreenRun s(standardResistorScreen, keys("Up*4 Space Up*7 Space Up*2 Space Down Space"));
  ASSERT_EQ(s.stop, Stop::returned);
  EXPECT_EQ(s.row(18), blanks(14) + "Ring B : Farbe = gelb           Wert = 4 (*10)");
  EXPECT_EQ(s.row(20), blanks(14) + "Ring C : Farbe = violett        Wert = 7 (*1)");
  EXPECT_EQ(s.row(22), blanks(14) + "Ring D : Farbe = rot            Multiplikator = 100");
  EXPECT_EQ(s.row(24), blanks(14) + "Ring T : Farbe = keine          Toleranz = 20 %");
  EXPECT_EQ(s.row(26), blanks(14) + "Widerstandswert =     4.70  kOhm");
  const std::pair<int, int> colours[] = {{152, 5}, {212, 8}, {272, 3}, {332, 1}};
  for (const auto& [x, colour] : colours) EXPECT_EQ(s.viewportPixel(x, 27), colour) << "x " << x;
  for (int x : {182, 242, 302, 60, 380}) EXPECT_EQ(s.viewportPixel(x, 70), 0) << "gap at " << x;
}

TEST(StandardResistorScreen, NamesWrapAtBothEndsOfEachRing) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;
    int row;
    const char* colourName;
  };
  const Case cases[] = {
      {"B down from schwarz", keys("Down"), 18, "weiß"},
      {"B up from weiß", keys("Down Up"), 18, "schwarz"},
      {"D down from schwarz", keys("Space*2 Down"), 22, "blau"},
      {"D up from blau", keys("Space*2 Up*7"), 22, "schwarz"},
      {"T starts at gold", keys("Space*3"), 24, "gold"},
      {"T down from gold", keys("Space*3 Down"), 24, "keine"},
      {"T up from keine", keys("Space*3 Up*3"), 24, "gold"},
      {"H and P", keys("H*3 P"), 18, "rot"},
  };
  for (const Case& c : cases) {
    const ScreenRun s(standardResistorScreen, c.keys);
    EXPECT_EQ(s.row(c.row).substr(31, 14), (std::string(c.colourName) + blanks(14)).substr(0, 14))
        << c.name;
  }
}

TEST(PrecisionResistorScreen, ThreeDigitsTimesTheMultiplier) {
  const ScreenRun s(precisionResistorScreen,
                    keys("Up*9 Space Up*9 Space Up*9 Space Up*6 Space Down"));
  ASSERT_EQ(s.stop, Stop::keysRanOut);
  EXPECT_EQ(s.row(1), blanks(18) + "FARBCODE PRÄZISIONSWIDERSTÄNDE (1% und 2%)");
  EXPECT_EQ(s.row(2), blanks(13) + "CrsrUp/Dn = nächste Farbe, SPACE = nächster Farbring");
  EXPECT_EQ(s.row(14), blanks(24) + "A      B       C       D      T");
  EXPECT_EQ(s.row(16), blanks(14) + "Ring A : Farbe = weiß           Wert = 9 (*100)");
  EXPECT_EQ(s.row(22), blanks(14) + "Ring D : Farbe = blau           Multiplikator = 1M");
  EXPECT_EQ(s.row(24), blanks(14) + "Ring T : Farbe = rot            Toleranz =  2 %");
  EXPECT_EQ(s.row(26), blanks(14) + "Widerstandswert =   999.00  MOhm");
  EXPECT_EQ(s.viewportPixel(92, 27), 10);
  EXPECT_EQ(s.viewportPixel(332, 27), 3);
  for (int x : {122, 182, 242, 302}) EXPECT_EQ(s.viewportPixel(x, 70), 0) << "gap at " << x;
}

TEST(PrecisionResistorScreen, MultiplierRingReachesGoldAndSilver) {
  const ScreenRun down(precisionResistorScreen, keys("Space*3 Down"));
  EXPECT_EQ(down.row(22).substr(31), "silber         Multiplikator = 0.01");
  const ScreenRun up(precisionResistorScreen, keys("Space*3 Up*9"));
  EXPECT_EQ(up.row(22).substr(31), "schwarz        Multiplikator = 1");
}

TEST(NtcResistorScreen, DiscTextsAndAValueBelowOneOhm) {
  const ScreenRun s(ntcResistorScreen, keys("Up Space*2 Down Space Down"));
  ASSERT_EQ(s.stop, Stop::keysRanOut);
  EXPECT_EQ(s.row(1), blanks(27) + "FARBCODE NTC WIDERSTÄNDE");
  EXPECT_EQ(s.row(14), blanks(35) + "B   C   D   T");
  EXPECT_EQ(s.row(22), blanks(14) + "Ring D : Farbe = silber         Multiplikator = 0.01");
  EXPECT_EQ(s.row(24), blanks(14) + "Ring T : Farbe = keine          Toleranz = 20 %");
  EXPECT_EQ(s.row(26), blanks(14) + "Widerstandswert =     0.10   Ohm");
}

// A strip of the resistor body between two ring borders.
RingArea strip(int left, int right) {
  const auto inside = [=](int x, int y) { return x > left && x < right && y > 25 && y < 125; };
  return {inside, inside};
}

// A band of the NTC disc between two borders, closed by the circle round (225,75), r 75.
RingArea band(int left, int right) {
  const auto within = [=](int x, int y, int radius) {
    const int dx = x - 225, dy = y - 75;
    return x > left && x < right && dx * dx + dy * dy <= radius * radius;
  };
  return {[=](int x, int y) { return within(x, y, 73); },
          [=](int x, int y) { return within(x, y, 76); }};
}

struct FillCase {
  const char* name;
  void (*screen)();
  int ringsBefore;              // rings left with the space bar before this one
  int firstColour, nextColour;  // palette entry at the first entry and after one cursor up
  RingArea area;
};

// Repainting a ring replaces its whole region and changes nothing outside it.
TEST(RingFill, FillsTheWholeRingAndNothingElse) {
  const FillCase cases[] = {
      {"standard B", standardResistorScreen, 0, 1, 2, strip(150, 180)},
      {"standard C", standardResistorScreen, 1, 1, 2, strip(210, 240)},
      {"standard D", standardResistorScreen, 2, 1, 2, strip(270, 300)},
      {"standard T", standardResistorScreen, 3, 11, 12, strip(330, 360)},
      {"precision A", precisionResistorScreen, 0, 1, 2, strip(90, 120)},
      {"precision B", precisionResistorScreen, 1, 1, 2, strip(150, 180)},
      {"precision C", precisionResistorScreen, 2, 1, 2, strip(210, 240)},
      {"precision D", precisionResistorScreen, 3, 1, 2, strip(270, 300)},
      {"precision T", precisionResistorScreen, 4, 2, 3, strip(330, 360)},
      {"ntc B", ntcResistorScreen, 0, 1, 2, band(180, 210)},
      {"ntc C", ntcResistorScreen, 1, 1, 2, band(210, 240)},
      {"ntc D", ntcResistorScreen, 2, 1, 2, band(240, 270)},
      {"ntc T (right cap)", ntcResistorScreen, 3, 2, 3, band(270, 300)},
  };
  for (const FillCase& c : cases) {
    const ScreenRun before(c.screen, keys(repeated("Space", c.ringsBefore)));
    const ScreenRun after(c.screen, keys(repeated("Space", c.ringsBefore) + " Up"));
    EXPECT_EQ(wrongFillPixels(before, after, c.area, c.firstColour, c.nextColour), 0) << c.name;
  }
}

TEST(NtcResistorScreen, LeftCapStaysBlack) {
  const ScreenRun s(ntcResistorScreen, keys("Up*3 Space Up*3 Space Up*3 Space Up*3"));
  const RingArea leftCap = band(150, 180);
  int coloured = 0;
  for (int y = 0; y <= 150; ++y) {
    for (int x = 150; x <= 180; ++x) {
      if (leftCap.filled(x, y) && y != 75) coloured += s.viewportPixel(x, y) != 0 ? 1 : 0;
    }
  }
  EXPECT_EQ(coloured, 0);
  EXPECT_EQ(s.viewportPixel(272, 60), 12);  // band T at "silber"
}

}  // namespace
