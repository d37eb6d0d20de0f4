// The pull-down menu with the main loop's bar and lists: box geometry, the open
// menu read back cell by cell, key sequences as a user types them, the screen it
// leaves behind, and descriptions that break the rules.
#include <gtest/gtest.h>

#include <array>

#include "tstring/TSTRING.h"
#include "ttools_screen.h"
#include "typed_keys.h"

namespace {

using pc::cp437;
using testing_support::key;
using testing_support::keys;
using toolkit_testing::Legend;
using toolkit_testing::ToolkitPc;

std::string mainBar() {
  return padRight(cp437("      Farbcode\u00A0Widerstände      Farbcode\u00A0Kondensatoren      "
                        "Programmende "),
                  80);
}

std::array<std::string, 11> mainLists() {
  std::array<std::string, 11> lists;
  lists[1] = cp437("Standard Widerstände#Präzisions/Metallfilm Widerstände#NTC#");
  lists[2] =
      cp437("Kondensatoren/4 Farbringe#Kondensatoren/5 Farbringe#Kondensatoren/Standard#Tantal#");
  lists[3] = "Quit#";
  return lists;
}

struct MenuResult {
  std::string key;
  std::int16_t menuNo = -1, itemNo = -1;
};

MenuResult runMenu(ToolkitPc& pc, const std::string& bar, std::span<const std::string> lists,
                   const std::vector<std::string>& keys) {
  pc.type(keys);
  MenuResult result;
  result.menuNo = 3;  // values on entry have no effect
  result.itemNo = 2;
  result.key = pullDownMenu(bar, lists, result.menuNo, result.itemNo, keyEsc + keyEnter + keyF1);
  return result;
}

TEST(MenuLayout, TitlesOfTheMainBar) {
  ToolkitPc pc;
  const std::string bar = mainBar();
  EXPECT_EQ(bar.size(), 80u);
  struct Row {
    std::int16_t n;
    const char* text;
    std::int16_t startColumn;
  };
  const Row rows[] = {
      {1, "Farbcode\u00A0Widerstände", 7},
      {2, "Farbcode\u00A0Kondensatoren", 33},
      {3, "Programmende", 61},
      {4, "", 0},
  };
  for (const Row& row : rows) {
    const MenuTitle title = menuTitleAt(bar, row.n);
    EXPECT_EQ(title.text, cp437(row.text)) << "title " << row.n;
    EXPECT_EQ(title.startColumn, row.startColumn) << "title " << row.n;
  }
}

TEST(MenuLayout, BoxesOfTheMainMenu) {
  ToolkitPc pc;
  struct Row {
    std::int16_t m, column, width, height;
    std::vector<std::string> hotKeys;
  };
  const Row rows[] = {
      {1, 4, 39, 5, {"s", "p", "n"}},
      {2, 30, 31, 6, {"k", "k", "k", "t"}},
      {3, 58, 10, 3, {"q"}},
  };
  const auto lists = mainLists();
  for (const Row& row : rows) {
    const MenuBox box = measureMenu(mainBar(), lists, row.m);
    EXPECT_EQ(box.column, row.column) << "title " << row.m;
    EXPECT_EQ(box.width, row.width) << "title " << row.m;
    EXPECT_EQ(box.height, row.height) << "title " << row.m;
    EXPECT_EQ(box.hotKeys, row.hotKeys) << "title " << row.m;
    EXPECT_EQ(fitOnScreen(box).items, box.items) << "title " << row.m << " fits as it is";
  }
  EXPECT_EQ(menuItemText(lists, 2, 4), "Tantal");
  EXPECT_EQ(menuItemText(lists, 1, 3), "NTC");
}

// Attributes: bar 70h '.', selected 07h '#', frame 74h 'f', the main loop's screen
// 1Ah 'b' and its shadow 0Ah 's'.
const Legend kMenuLegend = {{0x70, '.'}, {0x07, '#'}, {0x74, 'f'}, {0x1A, 'b'}, {0x0A, 's'}};

TEST(PullDownMenu, OpensAtTitleOneItemOne) {
  ToolkitPc pc;
  pc.fillScreen(' ', 0x1A);  // the main loop's screen
  const auto lists = mainLists();
  EXPECT_THROW(runMenu(pc, mainBar(), lists, {}), pc::InputExhausted);  // waits for a key
  const char* const text[] = {
      "      Farbcode\u00A0Widerstände      Farbcode\u00A0Kondensatoren      Programmende        ",
      "   ╓─────────────────────────────────────╖   ",
      "   ║  Standard Widerstände               ║   ",
      "   ║  Präzisions/Metallfilm Widerstände  ║   ",
      "   ║  NTC                                ║   ",
      "   ╙─────────────────────────────────────╜   ",
      "                                             ",
  };
  const char* const attributes[] = {
      ".....######################.....................................................",
      "bbbfffffffffffffffffffffffffffffffffffffffbbb",
      "bbbf#####################################fsbb",
      "bbbf.....................................fsbb",
      "bbbf.....................................fsbb",
      "bbbfffffffffffffffffffffffffffffffffffffffsbb",
      "bbbbsssssssssssssssssssssssssssssssssssssssbb",
  };
  for (int row = 1; row <= 7; ++row) {
    const int length = row == 1 ? 80 : 45;
    EXPECT_EQ(pc.text(row, 1, length), text[row - 1]) << "row " << row;
    EXPECT_EQ(pc.attributes(row, 1, length, kMenuLegend), attributes[row - 1]) << "row " << row;
  }
  EXPECT_EQ(pc.cell(1, 8), (TextCell{' ', 0x1A}));
  EXPECT_EQ(windowSaveDepth, 2);  // exactly one rectangle for the menu
}

TEST(PullDownMenu, SecondTitleOpenWithItemThreeLit) {
  ToolkitPc pc;
  pc.fillScreen(' ', 0x1A);  // the main loop's screen
  const auto lists = mainLists();
  EXPECT_THROW(runMenu(pc, mainBar(), lists, {keyRight, keyDown, keyDown}), pc::InputExhausted);
  // " Farbcode Kondensatoren " selected in columns 32 to 55.
  EXPECT_EQ(pc.attributes(1, 1, 80, kMenuLegend),
            "..............................."
            "########################"
            ".........................");
  EXPECT_EQ(pc.text(2, 1, 29), std::string(29, ' '));  // the first box is gone
  EXPECT_EQ(pc.attributes(2, 1, 29, kMenuLegend), std::string(29, 'b'));
  EXPECT_EQ(pc.text(4, 30, 33), "║  Kondensatoren/5 Farbringe  ║  ");
  EXPECT_EQ(pc.text(5, 30, 33), "║  Kondensatoren/Standard     ║  ");
  EXPECT_EQ(pc.attributes(4, 30, 33, kMenuLegend), "f.............................fsb");
  EXPECT_EQ(pc.attributes(5, 30, 33, kMenuLegend), "f#############################fsb");
}

TEST(PullDownMenu, KeySequences) {
  struct Row {
    const char* name;
    std::vector<std::string> keys;
    std::string result;
    std::int16_t menuNo, itemNo;
  };
  const std::string enter = key("Enter"), esc = key("Esc"), F1 = key("F1");
  const Row rows[] = {
      {"Enter at once", keys("Enter"), enter, 1, 1},
      {"item hot key s", keys("s"), enter, 1, 1},
      {"S is no item hot key", keys("Down S Enter"), enter, 1, 2},
      {"p chooses the precision item", keys("p"), enter, 1, 2},
      {"P opens the third title", keys("P Enter"), enter, 3, 1},
      {"f does nothing", keys("Down f Enter"), enter, 1, 2},
      {"p does nothing in the second box", keys("Right Down p Enter"), enter, 2, 2},
      {"k chooses the first of three", keys("Right Down*2 k"), enter, 2, 1},
      {"t chooses Tantal", keys("Right t"), enter, 2, 4},
      {"F opens the first Farbcode title", keys("Right*2 F Enter"), enter, 1, 1},
      {"F rebuilds the open box at item 1", keys("Down*2 F Enter"), enter, 1, 1},
      {"Right after the last title", keys("Right*3 Enter"), enter, 1, 1},
      {"Left before the first title", keys("Left Enter"), enter, 3, 1},
      {"a title starts at item 1", keys("Right Down Left Right Enter"), enter, 2, 1},
      {"Down after the last item", keys("Down*3 Enter"), enter, 1, 1},
      {"Up before the first item", keys("Up Enter"), enter, 1, 3},
      {"Up and Down in the second box", keys("Right Up*2 Down Enter"), enter, 2, 4},
      {"Esc", keys("Down Esc"), esc, 1, 2},
      {"F1", keys("Left F1"), F1, 3, 1},
      {"semicolon is part of F1", keys("Right ;"), ";", 2, 1},
      {"other keys are ignored", keys("x 1 Home Space Down Enter"), enter, 1, 2},
  };
  for (const Row& row : rows) {
    ToolkitPc pc;
    const auto lists = mainLists();
    const MenuResult result = runMenu(pc, mainBar(), lists, row.keys);
    EXPECT_EQ(result.key, row.result) << row.name;
    EXPECT_EQ(result.menuNo, row.menuNo) << row.name;
    EXPECT_EQ(result.itemNo, row.itemNo) << row.name;
    EXPECT_TRUE(pc.machine.keyboard.empty()) << row.name << ": closed before its last key";
  }
}

TEST(PullDownMenu, ItemHotKeyIsTriedBeforeTitleHotKey) {
  ToolkitPc pc;
  std::array<std::string, 3> lists = {"", "def#xyz#", "abc#"};
  const MenuResult result = runMenu(pc, padRight("   abc   def ", 80), lists, {"d"});
  EXPECT_EQ(result.key, keyEnter);
  EXPECT_EQ(result.menuNo, 1);
  EXPECT_EQ(result.itemNo, 1);
}

TEST(PullDownMenu, SeparatorLines) {
  const std::string bar = padRight("   Datei   Ende ", 80);
  const std::array<std::string, 3> lists = {"", "Neu#-#Laden#Sichern#", "Quit#"};
  struct Row {
    const char* name;
    std::vector<std::string> keys;
    std::int16_t itemNo;
  };
  const Row rows[] = {
      {"Down skips the line", keys("Down Enter"), 2},
      {"below the line counts ordinary items", keys("Down*2 Enter"), 3},
      {"Up from the first wraps to the last", keys("Up Enter"), 3},
      {"Up skips the line", keys("Down Up Enter"), 1},
      {"hot key below the line", keys("l"), 2},
  };
  for (const Row& row : rows) {
    ToolkitPc pc;
    EXPECT_EQ(runMenu(pc, bar, lists, row.keys).itemNo, row.itemNo) << row.name;
  }
  ToolkitPc pc;
  EXPECT_THROW(runMenu(pc, bar, lists, {}), pc::InputExhausted);
  EXPECT_EQ(pc.text(4, 1, 13), "╟───────────╢");  // box column 1, width 13
  EXPECT_EQ(pc.attributes(4, 1, 13, kMenuLegend), std::string(13, 'f'));
}

TEST(PullDownMenu, LeavesTheScreenAndTheStackAsItFoundThem) {
  ToolkitPc pc;
  pc.fillPattern();
  saveWindow(50, 10, 20, 5);  // the caller's own rectangle stays intact
  const auto before = pc.textMemory();
  const auto starts = windowSaveStarts;
  const auto lists = mainLists();
  runMenu(pc, mainBar(), lists, keys("Right Down Right Down Left Enter"));
  const auto after = pc.textMemory();
  EXPECT_TRUE(std::equal(before.begin() + 160, before.end(), after.begin() + 160));
  EXPECT_EQ(pc.text(1), pc::cp437ToUtf8(mainBar()));
  EXPECT_EQ(pc.attributes(1, 1, 80, kMenuLegend), std::string(80, '.'));  // no title selected
  EXPECT_EQ(windowSaveDepth, 2);
  EXPECT_EQ(windowSaveStarts[2], starts[2]);
}

// Descriptions that break the rules: no crash, no write outside the screen, and
// the screen below the bar back as it was.
TEST(PullDownMenu, BrokenDescriptions) {
  struct Row {
    const char* name;
    std::string bar;
    std::vector<std::string> lists;
  };
  const std::string many = [] {
    std::string items;
    for (int i = 0; i < 40; ++i) items += "Punkt " + std::to_string(i) + "#";
    return items;
  }();
  const Row rows[] = {
      {"no leading or trailing blank", "Datei Ende", {"", "a#", "b#"}},
      {"title left of column 4", " A B ", {"", "eins#", "zwei#"}},
      {"no titles at all", std::string(80, ' '), {"", "a#"}},
      {"empty bar", "", {}},
      {"bar longer than 80", std::string(78, ' ') + "Lang Weg Weiter ", {"", "a#", "b#", "c#"}},
      {"list without its trailing #", "   A   B ", {"", "eins#zwei", "drei"}},
      {"empty list", "   A ", {"", ""}},
      {"separators first, last and twice", "   A ", {"", "-#a#-#-#b#-#"}},
      {"box too wide", "   A ", {"", std::string(120, 'w') + "#"}},
      {"box off the right edge", std::string(74, ' ') + "Ende ", {"", "Programmende#"}},
      {"more than 21 items", "   A ", {"", many}},
      {"lists missing", "   A   B   C ", {""}},
  };
  for (const Row& row : rows) {
    ToolkitPc pc;
    pc.fillPattern();
    const auto before = pc.textMemory();
    runMenu(pc, row.bar, row.lists, keys("Down*2 Right Up*2 Right Left Down x Enter"));
    const auto after = pc.textMemory();
    EXPECT_TRUE(std::equal(before.begin() + 160, before.end(), after.begin() + 160)) << row.name;
    EXPECT_EQ(windowSaveDepth, 1) << row.name;
  }
}

}  // namespace
