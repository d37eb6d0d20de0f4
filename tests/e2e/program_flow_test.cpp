// Whole runs of the program as a user types them: the title screen, the menu by
// arrows and hot keys, a screen with its repeat prompt, the exits from the menu
// and the adapter messages at start-up.
#include <gtest/gtest.h>

#include <cstdio>

#include "e2e/png_pixels.h"
#include "e2e/run_farbcode.h"
#include "pc/vga.h"

namespace {

using e2e::runFarbcode;

e2e::RunResult typeKeys(const std::string& keys, std::vector<std::string> extra = {}) {
  std::vector<std::string> args = {"--frontend", "headless", "--keys", keys, "--dump-text"};
  args.insert(args.end(), extra.begin(), extra.end());
  return runFarbcode(args);
}

std::string blanks(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

std::string blankScreen() {
  std::string screen;
  for (int row = 1; row <= 25; ++row) screen += blanks(80) + "\n";
  return screen;
}

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

const std::string kStandardTitle = "FARBCODE WIDERSTÄNDE (5%, 10% und 20%)";
const std::string kPrecisionTitle = "FARBCODE PRÄZISIONSWIDERSTÄNDE (1% und 2%)";
const std::string kNtcTitle = "FARBCODE NTC WIDERSTÄNDE";

TEST(TitleScreen, WaitsForAKeyInGraphicsMode) {
  const e2e::RunResult r = typeKeys("");
  EXPECT_EQ(r.status, 3) << r.err;
  EXPECT_EQ(r.row(2), blanks(14) + "FARBCODIERUNG VON WIDERSTÄNDEN UND KONDENSATOREN" + blanks(18));
  EXPECT_EQ(r.row(3), blanks(14) + std::string(48, '=') + blanks(18));
  EXPECT_NE(r.row(26).substr(3, 1), " ") << "the notice starts in column 4";
  std::string doubleLine;
  for (int i = 0; i < 80; ++i) doubleLine += "═";
  EXPECT_EQ(r.row(27), doubleLine);
  EXPECT_EQ(r.row(28), blanks(24) + "Weiter mit beliebiger Taste." + blanks(28));
  EXPECT_EQ(r.row(30), blanks(80));
}

TEST(MainMenu, AnyKeyLeavesTheTitleForTheMenuOnBlue) {
  for (const std::string titleKey : {"x", "Enter", "Space", "Esc"}) {
    const e2e::RunResult r = typeKeys(titleKey);
    EXPECT_EQ(r.status, 3) << titleKey << ": " << r.err;
    EXPECT_TRUE(contains(r.row(1), "Farbcode")) << titleKey << ": " << r.row(1);
    EXPECT_TRUE(contains(r.row(1), "Programmende")) << titleKey;
    EXPECT_TRUE(contains(r.row(3), "Standard Widerstände")) << titleKey;
    EXPECT_EQ(r.row(26), "") << titleKey << ": text mode has 25 rows";
  }
}

// The menu's screen is blue away from the bar and the box: at first, and after a screen.
TEST(MainMenu, ScreenIsBlueAroundTheMenu) {
  const e2e::Rgb blue = e2e::packedToRgb(static_cast<std::int32_t>(pc::kDefaultPalette[1]));
  for (const std::string keys : {"x", "x n Space*4 n"}) {
    const std::string png = e2e::temporaryDirectory() + "/menu.png";
    ASSERT_EQ(runFarbcode({"--frontend", "headless", "--keys", keys, "--screenshot", png}).status,
              3);
    const e2e::PngPixels pixels(png);
    EXPECT_EQ(pixels.at(4, pixels.height() - 4), blue) << keys;
    EXPECT_EQ(pixels.at(pixels.width() - 4, pixels.height() / 2), blue) << keys;
    std::remove(png.c_str());
  }
}

struct MenuCase {
  const char* name;
  std::string keys;
  int row;
  std::string shows;
};

TEST(MainMenu, ArrowsHotKeysAndExitKeys) {
  const MenuCase cases[] = {
      {"Right opens the second title", "x Right", 3, "Kondensatoren/4 Farbringe"},
      {"Left wraps to the last title", "x Left", 3, "Quit"},
      {"Enter on the first item", "x Enter", 1, kStandardTitle},
      {"Down, Enter", "x Down Enter", 1, kPrecisionTitle},
      {"Up wraps to the last item", "x Up Enter", 1, kNtcTitle},
      {"item hot key p", "x p", 1, kPrecisionTitle},
      {"item hot key n", "x n", 1, kNtcTitle},
      {"Esc shows the menu again at title 1", "x Right Esc", 3, "Standard Widerstände"},
      {"F1 shows the menu again at title 1", "x Right Down F1", 3, "Standard Widerstände"},
      {"the semicolon closes like Enter", "x Down ;", 1, kPrecisionTitle},
      {"Enter on the first capacitor item", "x Right Enter", 1,
       "FARBCODE (RÖHREN)KONDENSATOREN / VIER FARBRINGE"},
      {"Down on the capacitor items", "x Right Down Enter", 1,
       "FARBCODE (RÖHREN)KONDENSATOREN / FÜNF FARBRINGE"},
      {"Down twice on the capacitor items", "x Right Down*2 Enter", 1,
       "FARBCODE KONDENSATOREN / FÜNF FARBEN"},
      {"item hot key t", "x Right t", 1, "FARBCODE TANTALKONDENSATOREN"},
  };
  for (const MenuCase& c : cases) {
    const e2e::RunResult r = typeKeys(c.keys);
    EXPECT_EQ(r.status, 3) << c.name << ": " << r.err;
    EXPECT_TRUE(contains(r.row(c.row), c.shows))
        << c.name << ": row " << c.row << " is " << r.row(c.row);
  }
}

TEST(MainMenu, QuitLeavesAClearedScreen) {
  for (const std::string keys : {"x Right Right Enter", "x Left Enter", "x P Enter", "x P q"}) {
    const e2e::RunResult r = typeKeys(keys);
    EXPECT_EQ(r.status, 0) << keys << ": " << r.err;
    EXPECT_EQ(r.out, blankScreen()) << keys;
  }
  // Cleared in light grey on black: no trace of the menu's blue.
  const std::string png = e2e::temporaryDirectory() + "/quit.png";
  ASSERT_EQ(runFarbcode({"--frontend", "headless", "--keys", "x P q", "--screenshot", png}).status,
            0);
  const e2e::PngPixels pixels(png);
  EXPECT_EQ(pixels.at(4, pixels.height() - 4), e2e::Rgb{});
  EXPECT_EQ(pixels.at(pixels.width() / 2, 8), e2e::Rgb{});
  std::remove(png.c_str());
}

TEST(RepeatPrompt, YRunsTheScreenAgainAndNReturnsToTheMenu) {
  const std::string ntcDone = "x n Up Space Up Space Up Space Space ";
  const e2e::RunResult prompt = typeKeys(ntcDone);
  EXPECT_EQ(prompt.row(28), blanks(59) + "Noch einmal ? [Y/N]" + blanks(2));
  for (const std::string yes : {"Y", "y"}) {
    const e2e::RunResult again = typeKeys(ntcDone + yes);
    EXPECT_EQ(again.status, 3) << yes;
    EXPECT_TRUE(contains(again.row(1), kNtcTitle)) << yes;
    EXPECT_TRUE(contains(again.row(18), "schwarz")) << yes << ": a fresh screen";
    EXPECT_EQ(again.row(20).find_last_not_of(' '), 29U) << yes << ": only the label on ring C";
    EXPECT_EQ(again.row(28), blanks(80)) << yes;
  }
  for (const std::string no : {"N", "n"}) {
    const e2e::RunResult menu = typeKeys(ntcDone + no);
    EXPECT_EQ(menu.status, 3) << no;
    EXPECT_TRUE(contains(menu.row(1), "Programmende")) << no;
    EXPECT_TRUE(contains(menu.row(3), "Standard Widerstände")) << no;
  }
  // The same menu again, then the second screen of a session.
  const e2e::RunResult second = typeKeys(ntcDone + "n Down Enter");
  EXPECT_TRUE(contains(second.row(1), kPrecisionTitle));
}

TEST(RepeatPrompt, OtherKeysAreIgnoredAndNotEchoed) {
  const std::string done = "x Enter Space*4 ";
  const e2e::RunResult before = typeKeys(done);
  const e2e::RunResult after = typeKeys(done + "a Q 1 Enter Space Up Esc F1 \"ä\"");
  EXPECT_EQ(after.status, 3) << after.err;
  EXPECT_EQ(after.out, before.out);
}

struct AdapterRun {
  std::vector<std::string> args;
  std::string row12;
};

TEST(StartUp, AdapterWithoutMode12IsNamedAndTheProgramEnds) {
  const AdapterRun runs[] = {
      {{"--adapter", "cga"}, blanks(16) + "          CGA Card Installed !"},
      {{"--adapter", "hercules"}, blanks(16) + "       Hercules Card Installed !"},
      {{"--adapter", "ega"}, blanks(29) + " EGA Card (Color) Installed !"},
      {{"--modes", "1,2,11,13"}, blanks(29) + "         MCGA Card Installed !"},
      {{"--adapter", "none"}, blanks(29) + "       No Graphic Card Installed !"},
  };
  for (const AdapterRun& run : runs) {
    const e2e::RunResult r = typeKeys("", run.args);
    EXPECT_EQ(r.status, 0) << run.args[1] << ": " << r.err;
    const std::string row12 = r.row(12);
    EXPECT_EQ(row12.substr(0, run.row12.size()), run.row12) << run.args[1];
    EXPECT_EQ(r.row(13).substr(0, 45), "NOTE : Graphic cannot be displayed on screen.")
        << run.args[1];
  }
}

}  // namespace
