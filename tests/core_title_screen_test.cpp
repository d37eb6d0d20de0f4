// The title screen's drawing: every fill reaches its region and stays inside
// its outline.
#include <gtest/gtest.h>

#include <map>

#include "core/KORVAN.h"
#include "program_run.h"
#include "typed_keys.h"

namespace {

using testing_support::ProgramRun;
using testing_support::Stop;

struct Box {
  int x1, y1, x2, y2;  // inclusive screen pixels
  bool holds(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

constexpr Box kResistor{250, 150, 510, 345};
constexpr Box kCapacitorTop{100, 65, 200, 111};      // above the line at y 110
constexpr Box kCapacitorMiddle{100, 109, 200, 161};  // between the lines at 110 and 160
constexpr Box kCapacitorBottom{100, 159, 200, 212};  // below 160, down to the arc's ends
constexpr Box kPolarityDot{164, 124, 186, 146};

bool isTextRow(int y) {
  return (y >= 16 && y < 48) || (y >= 400 && y < 448);
}

TEST(TitleScreen, FillsStayInsideTheirOutlines) {
  ProgramRun run;
  initColourTables();
  ASSERT_EQ(run.run(titleScreen), Stop::keysRanOut);
  ASSERT_EQ(run.machine.vga.mode->number, 12);
  // The regions each fill colour may cover.
  const std::map<int, std::vector<Box>> allowed = {
      {2, {kResistor, kPolarityDot}},
      {5, {kResistor, kCapacitorTop}},
      {8, {kResistor, kCapacitorMiddle}},
      {7, {kResistor, kCapacitorBottom}},
      {11, {kResistor}},
  };
  std::map<int, int> outside, count;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      const int colour = run.pixel(x, y);
      const auto it = allowed.find(colour);
      if (it == allowed.end() || isTextRow(y)) continue;
      ++count[colour];
      bool inside = false;
      for (const Box& box : it->second) inside = inside || box.holds(x, y);
      if (!inside) ++outside[colour];
    }
  }
  for (const auto& [colour, boxes] : allowed) {
    EXPECT_EQ(outside[colour], 0) << "palette entry " << colour;
    EXPECT_GT(count[colour], 100) << "palette entry " << colour << " was filled";
  }
}

TEST(TitleScreen, EachFillPointHasItsColour) {
  ProgramRun run;
  initColourTables();
  run.run(titleScreen);
  struct Point {
    int x, y, colour;
  };
  const Point points[] = {{301, 301, 2}, {342, 280, 2},  {383, 243, 5}, {420, 234, 8},
                          {440, 225, 7}, {450, 183, 11}, {176, 136, 2}, {150, 90, 5},
                          {150, 150, 8}, {150, 170, 7},  {600, 300, 0}, {150, 220, 0}};
  for (const Point& p : points) {
    EXPECT_EQ(run.pixel(p.x, p.y), p.colour) << "(" << p.x << "," << p.y << ")";
  }
}

TEST(TitleScreen, AnyKeyEndsItInTextMode) {
  ProgramRun run;
  initColourTables();
  run.type(testing_support::keys("F1"));
  EXPECT_EQ(run.run(titleScreen), Stop::returned);
  EXPECT_EQ(run.machine.vga.mode->number, 0);
}

}  // namespace
