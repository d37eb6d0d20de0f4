// The four capacitor screens as a user types them into the headless binary: the
// capacitance line, the tolerance forms, ring wrap, the repeat prompt, Esc, and the
// ring colours of a screenshot.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>

#include "e2e/png_pixels.h"
#include "e2e/run_farbcode.h"

namespace {

using e2e::runFarbcode;

// Title key, the capacitor title, then the item.
const std::string kFourRings = "x Right Enter ";
const std::string kFiveRings = "x Right Down Enter ";
const std::string kFiveColours = "x Right Down*2 Enter ";
const std::string kTantalum = "x Right t ";

e2e::RunResult typeKeys(const std::string& keys) {
  return runFarbcode({"--frontend", "headless", "--keys", keys, "--dump-text"});
}

std::string blanks(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

// `count` screen columns of a UTF-8 row from column `column` (1-based): one column
// is one character, however many bytes it takes.
std::string columns(const std::string& utf8, int column, int count) {
  std::size_t begin = utf8.size(), end = utf8.size();
  int at = 1;
  for (std::size_t i = 0; i <= utf8.size(); ++i) {
    const bool startsCharacter = i == utf8.size() || (utf8[i] & 0xC0) != 0x80;
    if (!startsCharacter) continue;
    if (at == column) begin = i;
    if (at == column + count) {
      end = i;
      break;
    }
    ++at;
  }
  return begin >= end ? "" : utf8.substr(begin, end - begin);
}

// The text filled up with blanks to `width` columns.
std::string padded(const std::string& utf8, int width) {
  int count = 0;
  for (const char c : utf8) count += (c & 0xC0) != 0x80 ? 1 : 0;
  return utf8 + blanks(width - count);
}

struct CapacitanceCase {
  const char* name;
  std::string keys;
  int row;
  const char* value;  // columns 34 to 40
  const char* unit;   // columns 42 to 45
};

TEST(CapacitanceLine, ShowsTheCapacitanceOfTheChosenRings) {
  const CapacitanceCase cases[] = {
      {"00 x any", kFourRings + "Space Space Up*3", 26, "   0.00", "  pF"},
      {"99 x 10", kFourRings + "Down Space Down Space Up", 26, " 990.00", "  pF"},
      {"10 x 100", kFourRings + "Up Space Space Up*2", 26, "   1.00", "  nF"},
      {"99 x 10000, the largest", kFourRings + "Down Space Down Space Down", 26, " 990.00", "  nF"},
      {"chosen multiplier stays on ring D", kFourRings + "Up Space Space Up*2 Space Up", 26,
       "   1.00", "  nF"},
      {"five rings: 47 x 100 after ring T", kFiveRings + "Down Space Up*4 Space Up*7 Space Up*2",
       26, "   4.70", "  nF"},
      {"five colours, on row 28", kFiveColours + "Down Space Down Space Up", 28, " 990.00", "  pF"},
      {"five colours: ring U keeps it", kFiveColours + "Up Space Space Up*2 Space Space Up", 28,
       "   1.00", "  nF"},
      {"tantalum 10 x 10 nF", kTantalum + "Up Space Space", 26, " 100.00", "  nF"},
      {"tantalum 99 x 10 nF", kTantalum + "Down Space Down Space", 26, " 990.00", "  nF"},
      {"tantalum 10 x 100 nF", kTantalum + "Up Space Space Up", 26, "   1.00", "  uF"},
      {"tantalum 99 x 10000 nF, the largest", kTantalum + "Down Space Down Space Down", 26,
       " 990.00", "  uF"},
  };
  for (const CapacitanceCase& c : cases) {
    const e2e::RunResult r = typeKeys(c.keys);
    EXPECT_EQ(r.status, 3) << c.name << ": " << r.err;
    const std::string row = r.row(c.row);
    EXPECT_EQ(columns(row, 20, 12), "Kapazität = ") << c.name;
    EXPECT_EQ(columns(row, 34, 7), c.value) << c.name;
    EXPECT_EQ(columns(row, 42, 4), c.unit) << c.name;
  }
}

struct ToleranceCase {
  const char* name;
  std::string keys;
  const char* shown;  // row 24 from column 32
};

// Up to 10 pF the tolerance is absolute, in pF; above it, and in every nF value, in %.
TEST(CapToleranceRing, FormChangesAboveTenPicofarad) {
  const ToleranceCase cases[] = {
      {"exactly 10 pF", kFourRings + "Up Space Space Space",
       "schwarz        Toleranz = +/-2.00 pF"},
      {"0 pF", kFourRings + "Space*3 Up*3", "rot            Toleranz = +/-0.25 pF"},
      {"11 pF", kFourRings + "Up Space Up Space Space", "schwarz        Toleranz = 20 %"},
      {"1.00 nF", kFourRings + "Up Space Space Up*2 Space", "schwarz        Toleranz = 20 %"},
      {"990 nF", kFourRings + "Down Space Down Space Down Space Up*4",
       "braun          Toleranz =  1 %"},
      {"five rings, 10 pF", kFiveRings + "Space Up Space Space Space Up*4",
       "braun          Toleranz = +/-0.10 pF"},
      {"five colours, 12 pF", kFiveColours + "Up Space Up*2 Space Space Up",
       "weiß           Toleranz = 10 %"},
  };
  for (const ToleranceCase& c : cases) {
    const e2e::RunResult r = typeKeys(c.keys);
    EXPECT_EQ(r.status, 3) << c.name << ": " << r.err;
    EXPECT_EQ(columns(r.row(24), 15, 17), "Ring D : Farbe = ") << c.name;
    EXPECT_EQ(columns(r.row(24), 32, 49), padded(c.shown, 49)) << c.name;
  }
}

struct WrapCase {
  const char* name;
  std::string keys;
  int row, column;
  const char* colourName;
};

TEST(CapacitorRingWrap, EveryRingWrapsAtBothEnds) {
  const WrapCase cases[] = {
      {"four A down", kFourRings + "Down", 18, 32, "weiß"},
      {"four A up", kFourRings + "Down Up", 18, 32, "schwarz"},
      {"four B down", kFourRings + "Space Down", 20, 32, "weiß"},
      {"four B up", kFourRings + "Space Down Up", 20, 32, "schwarz"},
      {"four C down", kFourRings + "Space*2 Down", 22, 32, "gelb"},
      {"four C up", kFourRings + "Space*2 Down Up", 22, 32, "schwarz"},
      {"four D down", kFourRings + "Space*3 Down", 24, 32, "braun"},
      {"four D up", kFourRings + "Space*3 Down Up", 24, 32, "schwarz"},
      {"five T down", kFiveRings + "Down", 16, 27, "orange/orange"},
      {"five T up", kFiveRings + "Down Up", 16, 27, "orange/violett"},
      {"five A down", kFiveRings + "Space Down", 18, 32, "weiß"},
      {"five A up", kFiveRings + "Space Down Up", 18, 32, "schwarz"},
      {"five B down", kFiveRings + "Space*2 Down", 20, 32, "weiß"},
      {"five B up", kFiveRings + "Space*2 Down Up", 20, 32, "schwarz"},
      {"five C down", kFiveRings + "Space*3 Down", 22, 32, "gelb"},
      {"five C up", kFiveRings + "Space*3 Down Up", 22, 32, "schwarz"},
      {"five D down", kFiveRings + "Space*4 Down", 24, 32, "braun"},
      {"five D up", kFiveRings + "Space*4 Down Up", 24, 32, "schwarz"},
      {"five colours A down", kFiveColours + "Down", 18, 32, "weiß"},
      {"five colours A up", kFiveColours + "Down Up", 18, 32, "schwarz"},
      {"five colours B down", kFiveColours + "Space Down", 20, 32, "weiß"},
      {"five colours B up", kFiveColours + "Space Down Up", 20, 32, "schwarz"},
      {"five colours C down", kFiveColours + "Space*2 Down", 22, 32, "gelb"},
      {"five colours C up", kFiveColours + "Space*2 Down Up", 22, 32, "schwarz"},
      {"five colours D down: four colours only", kFiveColours + "Space*3 Down", 24, 32, "rot"},
      {"five colours D up", kFiveColours + "Space*3 Down Up", 24, 32, "schwarz"},
      {"five colours U down", kFiveColours + "Space*4 Down", 26, 32, "blau"},
      {"five colours U up", kFiveColours + "Space*4 Down Up", 26, 32, "weiß"},
      {"tantalum A down", kTantalum + "Down", 18, 32, "weiß"},
      {"tantalum A up", kTantalum + "Down Up", 18, 32, "schwarz"},
      {"tantalum B down", kTantalum + "Space Down", 20, 32, "weiß"},
      {"tantalum B up", kTantalum + "Space Down Up", 20, 32, "schwarz"},
      {"tantalum dot down", kTantalum + "Space*2 Down", 22, 32, "braun"},
      {"tantalum dot up", kTantalum + "Space*2 Down Up", 22, 32, "grau"},
      {"tantalum U down", kTantalum + "Space*3 Down", 24, 32, "violett/braun"},
      {"tantalum U up", kTantalum + "Space*3 Down Up", 24, 32, "weiß"},
  };
  for (const WrapCase& c : cases) {
    EXPECT_EQ(columns(typeKeys(c.keys).row(c.row), c.column, 14), padded(c.colourName, 14))
        << c.name;
  }
}

struct ScreenEnd {
  const char* name;
  std::string start;   // up to the screen's first ring
  std::string finish;  // space on every ring
  std::string title;
  std::string row28;  // at the repeat prompt
};

TEST(RepeatPrompt, FollowsEveryCapacitorScreen) {
  const std::string prompt = "Noch einmal ? [Y/N]  ";
  const ScreenEnd ends[] = {
      {"four rings", kFourRings, "Space*4 ", "FARBCODE (RÖHREN)KONDENSATOREN / VIER FARBRINGE",
       blanks(59) + prompt},
      {"five rings", kFiveRings, "Space*5 ", "FARBCODE (RÖHREN)KONDENSATOREN / FÜNF FARBRINGE",
       blanks(59) + prompt},
      {"five colours, beside the capacitance", kFiveColours, "Space*5 ",
       "FARBCODE KONDENSATOREN / FÜNF FARBEN",
       blanks(19) + "Kapazität =      0.00   pF" + blanks(14) + prompt},
      {"tantalum", kTantalum, "Space*4 ", "FARBCODE TANTALKONDENSATOREN", blanks(59) + prompt},
  };
  for (const ScreenEnd& e : ends) {
    const e2e::RunResult done = typeKeys(e.start + e.finish);
    EXPECT_EQ(done.status, 3) << e.name << ": " << done.err;
    EXPECT_EQ(done.row(28), e.row28) << e.name;
    const e2e::RunResult again = typeKeys(e.start + e.finish + "y");
    EXPECT_NE(again.row(1).find(e.title), std::string::npos) << e.name;
    EXPECT_EQ(columns(again.row(20), 15, 18), "Ring B : Farbe =  ") << e.name;
    EXPECT_EQ(again.row(20).find_last_not_of(' '), 29U) << e.name << ": a fresh screen";
    const e2e::RunResult menu = typeKeys(e.start + e.finish + "n");
    EXPECT_NE(menu.row(1).find("Programmende"), std::string::npos) << e.name;
  }
}

TEST(RingKeys, EscOnACapacitorRingEndsTheProgramInTextMode) {
  std::string blankTextScreen;
  for (int row = 1; row <= 25; ++row) blankTextScreen += blanks(80) + "\n";
  for (const std::string& keys :
       {kFourRings + "Esc", kFiveRings + "Space*2 Esc", kFiveColours + "Space*4 Up Esc",
        kTantalum + "Space*3 Down Esc"}) {
    const e2e::RunResult r = typeKeys(keys);
    EXPECT_EQ(r.status, 0) << keys << ": " << r.err;
    EXPECT_EQ(r.out, blankTextScreen) << keys;
  }
}

// Screenshot colour of palette entry k of the capacitor palette.
e2e::Rgb capacitorColour(int entry) {
  static const std::array<std::int32_t, 16> packed = {
      0,       0,       3106,    63, 10047, 13371,   11520,  4137984,
      2691627, 2107172, 4144959, 0,  16159, 1451293, 988706, 4144958};
  return e2e::packedToRgb(packed[static_cast<std::size_t>(entry)]);
}

struct PixelCheck {
  int x, y;  // viewport point; the screen pixel is (x + 30, y + 50)
  int entry;
};

struct ScreenshotCase {
  const char* name;
  std::string keys;
  std::vector<PixelCheck> checks;
};

TEST(CapacitorRingColours, ScreenshotShowsTheChosenColoursAtTheFillPoints) {
  const ScreenshotCase cases[] = {
      {"four rings on D: side view, sketch without D, base, gaps and body ends black",
       kFourRings + "Up*4 Space Up*7 Space Up*3 Space Up*2",
       {{283, 32, 5},
        {349, 32, 8},
        {409, 32, 4},
        {469, 32, 6},
        {30, 75, 5},
        {33, 75, 8},
        {63, 75, 4},
        {93, 75, 0},
        {140, 62, 0},
        {320, 32, 0},
        {376, 32, 0},
        {432, 32, 0},
        {230, 65, 0},
        {540, 65, 0},
        {220, 60, 15},
        {250, 125, 15}}},
      {"four rings done: D in the sketch",
       kFourRings + "Up*4 Space Up*7 Space Up*3 Space Up*2 Space",
       {{93, 75, 6}, {110, 75, 6}, {469, 32, 6}, {140, 62, 0}}},
      {"five rings: T split orange over violet",
       kFiveRings,
       {{145, 32, 4}, {145, 68, 8}, {150, 65, 15}, {201, 32, 0}}},
      {"five rings: T red, the line gone; gaps and ends black",
       kFiveRings + "Up*5 Space Up*4 Space Up*7 Space Up*2 Space Up",
       {{145, 32, 3},
        {145, 68, 3},
        {150, 65, 3},
        {201, 32, 5},
        {257, 32, 8},
        {313, 32, 3},
        {369, 32, 10},
        {180, 32, 0},
        {90, 65, 0},
        {460, 65, 0},
        {142, 65, 15}}},
      {"five colours: all five stripes, rounded ends filled, corners black",
       kFiveColours + "Up*4 Space Up*7 Space Up*2 Space Up*2 Space Up*3",
       {{190, 50, 5},
        {230, 50, 8},
        {270, 50, 3},
        {310, 50, 6},
        {340, 50, 7},
        {175, 75, 5},
        {345, 75, 7},
        {172, 22, 0},
        {348, 128, 0},
        {365, 50, 15}}},
      {"tantalum: bands, dot, U split violet over brown, stub and outside black",
       kTantalum + "Up*4 Space Up*7 Space Up Space Down",
       {{280, 50, 5},
        {230, 50, 8},
        {230, 90, 10},
        {190, 45, 8},
        {190, 90, 2},
        {200, 75, 15},
        {160, 75, 0},
        {100, 75, 0},
        {305, 75, 5}}},
      {"tantalum: U white up to the stub's rounded end",
       kTantalum + "Space*3",
       {{190, 45, 10}, {190, 90, 10}, {200, 75, 10}, {193, 75, 10}, {192, 75, 15}, {185, 75, 0}}},
  };
  for (const ScreenshotCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string png = e2e::temporaryDirectory() + "/screen.png";
    const e2e::RunResult r =
        runFarbcode({"--frontend", "headless", "--keys", c.keys, "--screenshot", png});
    ASSERT_EQ(r.status, 3) << r.err;
    const e2e::PngPixels pixels(png);
    for (const PixelCheck& p : c.checks) {
      EXPECT_EQ(pixels.at(p.x + 30, p.y + 50), capacitorColour(p.entry))
          << "at (" << p.x << "," << p.y << ")";
    }
    std::remove(png.c_str());
  }
}

}  // namespace
