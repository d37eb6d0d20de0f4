// The four capacitor screens run in-process: their texts, the tolerance forms, the
// split rings, the repaint into the sketch and the containment of every ring fill.
#include "screens/screens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/KORVAN.h"
#include "screen_run.h"
#include "screens/ring_loop.h"

namespace {

using testing_support::blanks;
using testing_support::keys;
using testing_support::repeated;
using testing_support::RingArea;
using testing_support::Stop;

using ScreenRun = testing_support::CapacitorScreenRun;

using testing_support::operator+;

TEST(TubularFourRingScreen, FirstRingIsShownAtOnce) {
  const ScreenRun s(tubularFourRingScreen, {});
  ASSERT_EQ(s.stop, Stop::keysRanOut);
  EXPECT_EQ(s.row(1), blanks(16) + "FARBCODE (RÖHREN)KONDENSATOREN / VIER FARBRINGE");
  EXPECT_EQ(s.row(2), blanks(13) + "CrsrUp/Dn = nächste Farbe, SPACE = nächster Farbring");
  EXPECT_EQ(s.row(14), blanks(5) + "A   B   C   D                       A      B      C      D");
  EXPECT_EQ(s.row(18), blanks(14) + "Ring A : Farbe = schwarz        Wert = 0 (*10)");
  EXPECT_EQ(s.row(20), blanks(14) + "Ring B : Farbe =");
  EXPECT_EQ(s.row(24), blanks(14) + "Ring D : Farbe =");
  EXPECT_EQ(s.row(26), blanks(19) + "Kapazität =");
  EXPECT_EQ(s.viewportPixel(283, 32), 1);
  EXPECT_EQ(s.viewportPixel(30, 75), 0) << "the sketch waits for the space bar";
}

TEST(TubularFourRingScreen, EachRingIsRepaintedIntoTheSketchWhenLeft) {
  // gelb, violett, orange, grün; the sketch's D only once ring D is left.
  const auto chosen = keys("Up*4 Space Up*7 Space Up*3 Space");
  const ScreenRun onD(tubularFourRingScreen, chosen + keys("Up*2"));
  const ScreenRun done(tubularFourRingScreen, chosen + keys("Up*2 Space"));
  ASSERT_EQ(done.stop, Stop::returned);
  const std::pair<FillPoint, int> sketch[] = {{{30, 75}, 5}, {{33, 75}, 8}, {{63, 75}, 4}};
  for (const auto& [p, colour] : sketch) {
    EXPECT_EQ(onD.viewportPixel(p.x, p.y), colour) << p.x;
    EXPECT_EQ(done.viewportPixel(p.x, p.y), colour) << p.x;
  }
  EXPECT_EQ(onD.viewportPixel(93, 75), 0);
  EXPECT_EQ(onD.viewportPixel(469, 32), 6);
  EXPECT_EQ(done.viewportPixel(93, 75), 6);
  EXPECT_EQ(done.row(22), blanks(14) + "Ring C : Farbe = orange         Multiplikator =  1000");
  EXPECT_EQ(done.row(24), blanks(14) + "Ring D : Farbe = grün           Toleranz =  5 %");
  EXPECT_EQ(done.row(26), blanks(19) + "Kapazität =     47.00   nF");
  for (const FillPoint p : {FillPoint{140, 62}, FillPoint{170, 20}, FillPoint{170, 105}}) {
    EXPECT_EQ(done.viewportPixel(p.x, p.y), 0) << "the sketch's base at " << p.x << "," << p.y;
  }
}

// At 10 pF or less ring D shows the partner entry's tolerance in pF.
TEST(CapToleranceRing, AbsoluteFormBelowElevenPicofarad) {
  const auto tenPicofarad = keys("Up Space*3");  // 10 x 1
  struct Case {
    int ups;
    const char* shown;  // from column 32
  };
  const Case cases[] = {
      {0, "schwarz        Toleranz = +/-2.00 pF"}, {1, "weiß           Toleranz = +/-1.00 pF"},
      {2, "grün           Toleranz = +/-0.50 pF"}, {3, "rot            Toleranz = +/-0.25 pF"},
      {4, "braun          Toleranz = +/-0.10 pF"}, {5, "schwarz        Toleranz = +/-2.00 pF"},
  };
  for (void (*screen)() : {tubularFourRingScreen, tubularFiveRingScreen}) {
    const auto toRingD = screen == tubularFiveRingScreen ? keys("Space") : keys("");
    for (const Case& c : cases) {
      const ScreenRun s(screen, toRingD + tenPicofarad + keys(repeated("Up", c.ups)));
      EXPECT_EQ(s.from(24, 32), c.shown) << c.ups << " up";
    }
  }
  const ScreenRun five(fiveColourScreen, keys("Space*3 Up*3"));  // 0 pF, "rot"
  EXPECT_EQ(five.from(24, 32), "rot            Toleranz = +/-0.25 pF");
}

TEST(TubularFiveRingScreen, SplitRingShowsBothHalvesAndTheLine) {
  const ScreenRun s(tubularFiveRingScreen, {});
  EXPECT_EQ(s.row(1), blanks(16) + "FARBCODE (RÖHREN)KONDENSATOREN / FÜNF FARBRINGE");
  EXPECT_EQ(s.row(14), blanks(22) + " T      A      B      C      D");
  EXPECT_EQ(s.row(16),
            blanks(9) + "Ring T : Farbe = orange/violett Temperaturbeiwert =   100  * 10E-6/°C");
  EXPECT_EQ(s.row(18), blanks(14) + "Ring A : Farbe =");
  EXPECT_EQ(s.row(26), blanks(19) + "Kapazität =");
}

// Ring T, the strip between x 142 and 170: a split line at y 65 for the two-colour
// entries, none for the others, and the ring's borders always whole.
TEST(TubularFiveRingScreen, SplitLineComesAndGoesWithTheBordersIntact) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;
    int upper, lower;  // palette entries above and below y 65
    bool splitLine;
    const char* value;  // the five columns after "Temperaturbeiwert = "
  };
  const Case cases[] = {
      {"entry 1", {}, 4, 8, true, "  100"},
      {"entry 13 below entry 1", keys("Down"), 4, 4, true, "-1500"},
      {"entry 2 after entry 1", keys("Up"), 13, 13, false, "   33"},
      {"entry 12 after entry 13", keys("Down*2"), 8, 8, false, " -750"},
      {"entry 13 after entry 12", keys("Up*12"), 4, 4, true, "-1500"},
      {"entry 1 after entry 13", keys("Up*13"), 4, 8, true, "  100"},
  };
  for (const Case& c : cases) {
    const ScreenRun s(tubularFiveRingScreen, c.keys);
    int wrong = 0;
    for (int x = 143; x <= 169; ++x) {
      for (int y = 31; y <= 99; ++y) {
        const int expected = y == 65 ? (c.splitLine ? 15 : c.upper) : y < 65 ? c.upper : c.lower;
        wrong += s.viewportPixel(x, y) != expected ? 1 : 0;
      }
      wrong += (s.viewportPixel(x, 30) != 15) + (s.viewportPixel(x, 100) != 15);
    }
    for (int y = 30; y <= 100; ++y) {
      wrong += (s.viewportPixel(142, y) != 15) + (s.viewportPixel(170, y) != 15);
    }
    EXPECT_EQ(wrong, 0) << c.name;
    const std::string label = "Temperaturbeiwert = ";
    const std::string row = s.row(16);
    EXPECT_EQ(row.substr(row.find(label) + label.size(), 5), c.value) << c.name;
  }
}

TEST(FiveColourScreen, VoltageRingShowsFolieOrVoltsWithoutRemains) {
  const auto toRingU = keys("Space*4");
  struct Case {
    int ups;
    const char* shown;  // row 26 from column 32
  };
  const Case cases[] = {
      {0, "weiß           Spannung = Folie"},   {1, "rot            Spannung = 250   V"},
      {2, "gelb           Spannung = 400   V"}, {3, "blau           Spannung = 630   V"},
      {4, "weiß           Spannung = Folie"},
  };
  for (const Case& c : cases) {
    const ScreenRun s(fiveColourScreen, toRingU + keys(repeated("Up", c.ups)));
    EXPECT_EQ(s.from(26, 32), c.shown) << c.ups << " up";
    EXPECT_EQ(s.row(28), blanks(19) + "Kapazität =      0.00   pF")
        << "row 28 keeps the capacitance";
  }
  const ScreenRun down(fiveColourScreen, toRingU + keys("Down"));
  EXPECT_EQ(down.from(26, 32), "blau           Spannung = 630   V");
}

TEST(FiveColourScreen, TextsAndFourToleranceColours) {
  const ScreenRun s(fiveColourScreen, keys("Space*3"));
  EXPECT_EQ(s.row(1), blanks(20) + "FARBCODE KONDENSATOREN / FÜNF FARBEN");
  EXPECT_EQ(s.row(14), blanks(25) + "A     B    C    D     U");
  EXPECT_EQ(s.row(26), blanks(14) + "Ring U : Farbe =");
  EXPECT_EQ(s.row(28), blanks(19) + "Kapazität =      0.00   pF");
  const ScreenRun down(fiveColourScreen, keys("Space*3 Down"));
  EXPECT_EQ(down.from(24, 32).substr(0, 7), "rot    ");
  const ScreenRun around(fiveColourScreen, keys("Space*3 Up*4"));
  EXPECT_EQ(around.from(24, 32).substr(0, 7), "schwarz");
}

TEST(TantalumScreen, TextsAndTheDotAsMultiplier) {
  const ScreenRun s(tantalumScreen, keys("Up*4 Space Up*7 Space Up Space Up"));
  ASSERT_EQ(s.stop, Stop::keysRanOut);
  EXPECT_EQ(s.row(1), blanks(24) + "FARBCODE TANTALKONDENSATOREN");
  EXPECT_EQ(s.row(10), blanks(19) + "+");
  EXPECT_EQ(s.row(13), blanks(41) + "Polaritätsindikator + Multiplikator");
  EXPECT_EQ(s.row(14), blanks(28) + "U    B    A");
  EXPECT_EQ(s.row(18), blanks(14) + "Ring A : Farbe = gelb           Wert = 4 (*10)");
  EXPECT_EQ(s.row(22), blanks(14) + "Polari.: Farbe = weiß           Multiplikator =   100");
  EXPECT_EQ(s.row(24), blanks(14) + "Ring U : Farbe = gelb           Spannung =  6.3 V");
  EXPECT_EQ(s.row(26), blanks(19) + "Kapazität =      4.70   uF");
}

// Band U left of x 210: one colour up to the stub's rounded end, or violet above and
// brown below the split line; the stub inside its rounded end is never filled.
TEST(TantalumScreen, VoltageBandSplitsAndJoinsWithoutTouchingTheStub) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;
    int upper, lower;
    bool splitLine;
  };
  const Case cases[] = {
      {"entry 1", {}, 10, 10, false},
      {"entry 7 below entry 1", keys("Down"), 8, 2, true},
      {"entry 1 after entry 7", keys("Down Up"), 10, 10, false},
      {"entry 6 after entry 7", keys("Down*2"), 9, 9, false},
  };
  for (const Case& c : cases) {
    const ScreenRun s(tantalumScreen, keys("Space*3") + c.keys);
    int wrong = 0;
    for (int x = 193; x <= 209; ++x) {
      wrong += s.viewportPixel(x, 75) != (c.splitLine ? 15 : c.upper);
      wrong += (s.viewportPixel(x, 70) != c.upper) + (s.viewportPixel(x, 80) != c.lower);
    }
    wrong += (s.viewportPixel(192, 75) != 15) + (s.viewportPixel(210, 75) != 15);
    for (int x = 141; x <= 191; ++x) {
      for (int y = 54; y <= 96; ++y) {
        const bool insideStub = x < 170 || std::hypot(x - 170, y - 75) < 21;
        if (insideStub) wrong += s.viewportPixel(x, y) != 0;
      }
    }
    EXPECT_EQ(wrong, 0) << c.name;
  }
}

// --- Ring fills --------------------------------------------------------------

// A strip of a tubular side view between two ring borders.
RingArea strip(int left, int right) {
  const auto inside = [=](int x, int y) { return x > left && x < right && y > 30 && y < 100; };
  return {inside, inside};
}

// Areas closed by curves: `within(x, y, margin)` shrinks the shape by the margin, so
// the filled part keeps off the outline and the changeable part may reach it.
template <typename Within>
RingArea curved(Within within) {
  return {[=](int x, int y) { return within(x, y, 1.5); },
          [=](int x, int y) { return within(x, y, -1.5); }};
}

RingArea unite(RingArea a, RingArea b) {
  return {[=](int x, int y) { return a.filled(x, y) || b.filled(x, y); },
          [=](int x, int y) { return a.mayChange(x, y) || b.mayChange(x, y); }};
}

// The sketch of the four-ring screen: the half disc, two straight bands, the band
// between the slanted lines.
RingArea sketchTip() {
  return curved(
      [](int x, int y, double m) { return x < 32 && std::hypot(x - 32, y - 75) < 30 - m; });
}
RingArea sketchBand(int left, int right) {
  const auto inside = [=](int x, int y) { return x > left && x < right && y > 45 && y < 105; };
  return {inside, inside};
}
RingArea sketchWideningBand() {
  return curved([](int x, int y, double m) {
    const double top = x <= 100 ? 45 : 45 - 0.7 * (x - 100);
    const double bottom = x <= 100 ? 105 : 105 + 0.2 * (x - 100);
    return x > 92 && x < 122 && y > top + m && y < bottom - m;
  });
}

// A stripe of the five-colour block: within 30 pixels of the rectangle (200,50)-(320,100).
RingArea stripe(int left, int right) {
  return curved([=](int x, int y, double m) {
    const int cx = std::clamp(x, 200, 320), cy = std::clamp(y, 50, 100);
    return x > left && x < right && std::hypot(x - cx, y - cy) < 30 - m;
  });
}

// Regions of the tantalum bead.
bool inBody(int x, int y, double m) {
  return std::hypot(x - 240, y - 75) < 70 - m;
}
bool inDot(int x, int y, double m) {
  return std::hypot(x - 240, y - 100) < 17 - m;
}
bool inStub(int x, int y, double m) {
  return (x <= 170 && std::abs(y - 75) < 22 - m) || std::hypot(x - 170, y - 75) < 22 - m;
}
RingArea beadBandA() {
  return curved([](int x, int y, double m) { return x > 270 && inBody(x, y, m); });
}
RingArea beadBandB() {
  return curved([](int x, int y, double m) {
    return x > 210 && x < 270 && inBody(x, y, m) && !inDot(x, y, -m);
  });
}
RingArea beadDot() {
  return curved([](int x, int y, double m) { return inDot(x, y, m); });
}
RingArea beadBandU() {
  return curved(
      [](int x, int y, double m) { return x < 210 && inBody(x, y, m) && !inStub(x, y, -m); });
}

struct FillCase {
  const char* name;
  void (*screen)();
  std::vector<std::string> before;  // the keys of the first run
  std::vector<std::string> after;   // the keys of the second run
  int firstColour, nextColour;      // palette entry of the area in the two runs
  RingArea area;
};

// Space n times, then once more with the ring at its first entry or at the next.
FillCase leftRing(const char* name, void (*screen)(), int n, int first, int next, RingArea area) {
  return {name,
          screen,
          keys(repeated("Space", n + 1)),
          keys(repeated("Space", n) + " Up Space"),
          first,
          next,
          std::move(area)};
}
// Space n times, then the ring at its first entry or one cursor up.
FillCase currentRing(const char* name, void (*screen)(), int n, int first, int next,
                     RingArea area) {
  return {
      name, screen,         keys(repeated("Space", n)), keys(repeated("Space", n) + " Up"), first,
      next, std::move(area)};
}

// Repainting a ring replaces its whole region and changes nothing outside it: the
// base of the sketch, the strips between rings, the ends of the bodies, the stub.
TEST(CapacitorRingFill, FillsTheWholeRingAndNothingElse) {
  const FillCase cases[] = {
      currentRing("four A", tubularFourRingScreen, 0, 1, 2, strip(282, 310)),
      currentRing("four B", tubularFourRingScreen, 1, 1, 2, strip(338, 366)),
      currentRing("four C", tubularFourRingScreen, 2, 1, 2, strip(394, 422)),
      currentRing("four D", tubularFourRingScreen, 3, 1, 10, strip(450, 478)),
      leftRing("four A and sketch tip", tubularFourRingScreen, 0, 1, 2,
               unite(strip(282, 310), sketchTip())),
      leftRing("four B and sketch", tubularFourRingScreen, 1, 1, 2,
               unite(strip(338, 366), sketchBand(32, 62))),
      leftRing("four C and sketch", tubularFourRingScreen, 2, 1, 2,
               unite(strip(394, 422), sketchBand(62, 92))),
      leftRing("four D and sketch", tubularFourRingScreen, 3, 1, 10,
               unite(strip(450, 478), sketchWideningBand())),
      {"five T", tubularFiveRingScreen, keys("Up"), keys("Up*2"), 13, 1, strip(142, 170)},
      currentRing("five A", tubularFiveRingScreen, 1, 1, 2, strip(198, 226)),
      currentRing("five B", tubularFiveRingScreen, 2, 1, 2, strip(254, 282)),
      currentRing("five C", tubularFiveRingScreen, 3, 1, 2, strip(310, 338)),
      currentRing("five D", tubularFiveRingScreen, 4, 1, 10, strip(366, 394)),
      currentRing("block A", fiveColourScreen, 0, 1, 2, stripe(170, 200)),
      currentRing("block B", fiveColourScreen, 1, 1, 2, stripe(200, 240)),
      currentRing("block C", fiveColourScreen, 2, 1, 2, stripe(240, 280)),
      currentRing("block D", fiveColourScreen, 3, 1, 10, stripe(280, 320)),
      currentRing("block U", fiveColourScreen, 4, 10, 3, stripe(320, 350)),
      currentRing("bead A", tantalumScreen, 0, 1, 2, beadBandA()),
      currentRing("bead B", tantalumScreen, 1, 1, 2, beadBandB()),
      currentRing("bead dot", tantalumScreen, 2, 9, 10, beadDot()),
      currentRing("bead U", tantalumScreen, 3, 10, 5, beadBandU()),
  };
  for (const FillCase& c : cases) {
    const ScreenRun before(c.screen, c.before);
    const ScreenRun after(c.screen, c.after);
    EXPECT_EQ(wrongFillPixels(before, after, c.area, c.firstColour, c.nextColour), 0) << c.name;
  }
}

}  // namespace
