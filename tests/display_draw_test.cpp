// Lines, boxes, circles, arcs, the viewport and fills of the display layer in mode 12,
// checked on the pixel plane: small shapes as pictures, the program's drawings by
// the invariants they rely on (every fill stays inside its outline).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "display/display.h"
#include "display/ellipse.h"
#include "display/raster.h"
#include "pc/failure.h"

namespace {

using display::LineShape;

constexpr float kPi = 3.1415929794f;

class DisplayDraw : public testing::Test {
 protected:
  void SetUp() override {
    display::bindMachine(machine);
    display::enterMode(12);
  }

  std::uint8_t pixel(int x, int y) const { return machine.vga.pixel(x, y); }
  std::vector<std::uint8_t> snapshot() const { return machine.vga.plane; }

  // Screen rectangle as rows of characters: '.' entry 0, '#' entry 15, else hex.
  std::vector<std::string> picture(int x1, int y1, int x2, int y2) const {
    std::vector<std::string> rows;
    for (int y = y1; y <= y2; ++y) {
      std::string row;
      for (int x = x1; x <= x2; ++x) {
        const int v = pixel(x, y);
        row += v == 0 ? '.' : v == 15 ? '#' : "0123456789ABCDEF"[v];
      }
      rows.push_back(row);
    }
    return rows;
  }

  // Screen pixels that differ from an earlier snapshot.
  struct Pixel {
    int x, y;
  };
  std::vector<Pixel> changedSince(const std::vector<std::uint8_t>& before) const {
    std::vector<Pixel> changed;
    const int width = machine.vga.width();
    for (std::size_t i = 0; i < before.size(); ++i) {
      if (before[i] != machine.vga.plane[i]) {
        changed.push_back({static_cast<int>(i) % width, static_cast<int>(i) / width});
      }
    }
    return changed;
  }

  pc::Machine machine;
};

// --- Lines and boxes -------------------------------------------------------------

TEST_F(DisplayDraw, LineDrawsBothEndsAndRemembersTheLastPoint) {
  display::drawLine(0, 0, 6, 2, 15);
  EXPECT_EQ(picture(0, 0, 6, 2), (std::vector<std::string>{
                                     "##.....",
                                     "..###..",
                                     ".....##",
                                 }));
  display::drawLineTo(6, 5, 4);
  EXPECT_EQ(picture(6, 2, 6, 5), (std::vector<std::string>{"4", "4", "4", "4"}));
  EXPECT_EQ(machine.vga.lastPoint.x, 6);
  EXPECT_EQ(machine.vga.lastPoint.y, 5);
}

TEST_F(DisplayDraw, LinesRunTheSameWhicheverEndComesFirst) {
  display::drawLine(5, 0, 0, 0, 15);
  display::drawLine(0, 4, 0, 2, 15);
  display::drawLine(5, 5, 3, 3, 15);
  EXPECT_EQ(picture(0, 0, 5, 5), (std::vector<std::string>{
                                     "######",
                                     "......",
                                     "#.....",
                                     "#..#..",
                                     "#...#.",
                                     ".....#",
                                 }));
}

TEST_F(DisplayDraw, StylePatternStartsWithBitFifteen) {
  display::drawLine(0, 0, 19, 0, 15, LineShape::line, 0xF0F0);
  display::drawLine(0, 1, 19, 1, 15, LineShape::line, 0x8001);
  EXPECT_EQ(picture(0, 0, 19, 1), (std::vector<std::string>{
                                      "####....####....####",
                                      "#..............##...",
                                  }));
}

TEST_F(DisplayDraw, BoxOutlineAndFilledBox) {
  display::drawLine(4, 3, 0, 0, 15, LineShape::box);
  display::drawLine(6, 0, 8, 2, 9, LineShape::filledBox, 0xF0F0);
  EXPECT_EQ(picture(0, 0, 8, 3), (std::vector<std::string>{
                                     "#####.999",
                                     "#...#.999",
                                     "#...#.999",
                                     "#####....",
                                 }));
}

// --- Viewport ---------------------------------------------------------------------

TEST_F(DisplayDraw, ViewportOffsetsCoordinatesAndKeepsThePicture) {
  display::drawLine(0, 0, 0, 0, 3);
  display::setViewport(100, 50, 199, 99);
  EXPECT_EQ(pixel(0, 0), 3) << "setting a viewport clears nothing";
  display::drawLine(0, 0, 2, 0, 15);
  EXPECT_EQ(picture(99, 50, 103, 50), (std::vector<std::string>{".###."}));
  EXPECT_EQ(display::pointColour(1, 0), 15);
  EXPECT_EQ(display::pointColour(-100, -50), 3);
  EXPECT_EQ(display::pointColour(-101, 0), 0) << "outside the screen";
  display::resetViewport();
  EXPECT_EQ(display::pointColour(101, 50), 15);
}

TEST_F(DisplayDraw, ViewportOutsideTheScreenFails) {
  EXPECT_THROW(display::setViewport(0, 0, 640, 100), pc::Failure);
  EXPECT_THROW(display::setViewport(-1, 0, 10, 10), pc::Failure);
}

TEST_F(DisplayDraw, NothingIsDrawnOutsideTheViewport) {
  const int x1 = 200, y1 = 150, x2 = 299, y2 = 219;
  const auto before = snapshot();
  display::setViewport(x1, y1, x2, y2);
  display::drawLine(-300, -200, 500, 400, 15);
  display::drawLine(-20, 35, 150, 35, 15, LineShape::line, 0xF0F0);
  display::drawLine(-10, -10, 120, 60, 14, LineShape::box);
  display::drawLine(80, 50, 300, 300, 9, LineShape::filledBox);
  display::drawCircle(50, 35, 90, 15);
  display::drawCircle(0, 0, 40, 15, -1.0f, -4.0f, 1.7f);
  display::floodFill(30, 10, 4, 15);
  const auto changed = changedSince(before);
  ASSERT_FALSE(changed.empty());
  bool insideLeftEdge = false;
  for (const auto& p : changed) {
    ASSERT_TRUE(p.x >= x1 && p.x <= x2 && p.y >= y1 && p.y <= y2) << p.x << "," << p.y;
    insideLeftEdge |= p.x == x1;
  }
  EXPECT_TRUE(insideLeftEdge) << "clipped shapes are drawn up to the viewport's edge";
}

// --- Circles and arcs ---------------------------------------------------------------

TEST_F(DisplayDraw, SmallCircle) {
  display::drawCircle(3, 3, 3, 15);
  EXPECT_EQ(picture(0, 0, 6, 6), (std::vector<std::string>{
                                     "..###..",
                                     ".#...#.",
                                     "#.....#",
                                     "#.....#",
                                     "#.....#",
                                     ".#...#.",
                                     "..###..",
                                 }));
  EXPECT_EQ(machine.vga.lastPoint.x, 3);
  EXPECT_EQ(machine.vga.lastPoint.y, 3);
}

TEST_F(DisplayDraw, ArcRunsCounterClockwiseFromStartToEnd) {
  // 13 pi / 8 to 3 pi / 4 passes through 0 and pi / 2, not through pi or 3 pi / 2.
  const int cx = 320, cy = 240, r = 40;
  display::drawCircle(cx, cy, r, 15, 13 * kPi / 8, 3 * kPi / 4);
  struct Case {
    const char* where;
    float angle;
    bool lit;
  } cases[] = {
      {"start 13pi/8", 13 * kPi / 8, true},
      {"angle 7pi/4", 7 * kPi / 4, true},
      {"angle 0", 0, true},
      {"angle pi/2", kPi / 2, true},
      {"end 3pi/4", 3 * kPi / 4, true},
      {"just past the end", 3 * kPi / 4 + 0.15f, false},
      {"angle pi", kPi, false},
      {"angle 5pi/4", 5 * kPi / 4, false},
      {"angle 3pi/2", 3 * kPi / 2, false},
      {"just before the start", 13 * kPi / 8 - 0.15f, false},
  };
  for (const Case& c : cases) {
    // The arc's pixel lies within one pixel of the true point.
    const int x = static_cast<int>(std::lround(cx + r * std::cos(c.angle)));
    const int y = static_cast<int>(std::lround(cy - r * std::sin(c.angle)));
    bool lit = false;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) lit |= pixel(x + dx, y + dy) == 15;
    }
    EXPECT_EQ(lit, c.lit) << c.where;
  }
  EXPECT_EQ(pixel(cx, cy), 0) << "no radius without a negative angle";
}

TEST_F(DisplayDraw, NegativeAnglesAlsoDrawTheRadius) {
  // The quarter from pi / 2 to pi, with both radii.
  const int cx = 320, cy = 240;
  display::drawCircle(cx, cy, 20, 15, -kPi / 2, -kPi);
  struct Case {
    const char* where;
    int x, y;
    bool lit;
  } cases[] = {
      {"centre", cx, cy, true},
      {"radius to pi/2", cx, cy - 10, true},
      {"radius to pi", cx - 10, cy, true},
      {"arc at 3pi/4", cx - 14, cy - 14, true},
      {"no radius to 0", cx + 10, cy, false},
      {"no radius to 3pi/2", cx, cy + 10, false},
      {"no arc at pi/4", cx + 14, cy - 14, false},
  };
  for (const Case& c : cases) EXPECT_EQ(pixel(c.x, c.y) == 15, c.lit) << c.where;
}

TEST_F(DisplayDraw, ShortArcsStayShortAndNearlyFullArcsStayFull) {
  const int cx = 320, cy = 240;
  for (int r : {3, 10, 40}) {
    display::clearScreen();
    auto before = snapshot();
    display::drawCircle(cx, cy, r, 15);
    const std::size_t full = changedSince(before).size();
    for (int k = 0; k < 100; ++k) {
      const float a = static_cast<float>(k) * 2 * kPi / 100;
      display::clearScreen();
      before = snapshot();
      display::drawCircle(cx, cy, r, 15, a, a + 0.001f);
      EXPECT_LE(changedSince(before).size(), 2u) << "r " << r << " from " << a;
      display::clearScreen();
      before = snapshot();
      display::drawCircle(cx, cy, r, 15, a + 0.001f, a);
      EXPECT_GE(changedSince(before).size(), full - 2) << "r " << r << " to " << a;
    }
  }
}

TEST_F(DisplayDraw, AspectAboveOneMakesTheRadiusVertical) {
  const int cx = 320, cy = 240;
  const auto before = snapshot();
  display::drawCircle(cx, cy, 80, 15, std::nullopt, std::nullopt, 1.7f);  // 47 wide
  int left = cx, right = cx, top = cy, bottom = cy;
  for (const auto& p : changedSince(before)) {
    left = std::min(left, p.x), right = std::max(right, p.x);
    top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  }
  EXPECT_EQ(top, cy - 80);
  EXPECT_EQ(bottom, cy + 80);
  EXPECT_EQ(left, cx - 47);
  EXPECT_EQ(right, cx + 47);
}

TEST_F(DisplayDraw, AspectBelowOneMakesTheRadiusHorizontal) {
  const int cx = 320, cy = 240;
  display::drawCircle(cx, cy, 60, 15, std::nullopt, std::nullopt, 0.5f);
  EXPECT_EQ(pixel(cx + 60, cy), 15);
  EXPECT_EQ(pixel(cx - 60, cy), 15);
  EXPECT_EQ(pixel(cx, cy - 30), 15);
  EXPECT_EQ(pixel(cx, cy + 30), 15);
  EXPECT_EQ(pixel(cx, cy - 31), 0);
}

TEST_F(DisplayDraw, InvalidArgumentsFailWithFive) {
  struct Case {
    const char* what;
    void (*draw)();
  } cases[] = {
      {"start above 2 pi", [] { display::drawCircle(100, 100, 10, 15, 6.3f, 1.0f); }},
      {"end below -2 pi", [] { display::drawCircle(100, 100, 10, 15, 1.0f, -6.3f); }},
      {"negative radius", [] { display::drawCircle(100, 100, -1, 15); }},
      {"negative aspect",
       [] { display::drawCircle(100, 100, 10, 15, std::nullopt, std::nullopt, -1.0f); }},
      {"colour 16", [] { display::drawLine(0, 0, 5, 5, 16); }},
      {"colour -1", [] { display::drawCircle(100, 100, 10, -1); }},
      {"fill colour 16", [] { display::floodFill(100, 100, 16, 15); }},
      {"coordinate beyond 16 bits", [] { display::drawLine(0, 0, 40000, 5, 15); }},
  };
  for (const Case& c : cases) {
    try {
      c.draw();
      ADD_FAILURE() << c.what << ": no failure";
    } catch (const pc::Failure& failure) {
      EXPECT_EQ(failure.number(), 5) << c.what;
    }
  }
  EXPECT_NO_THROW(display::drawCircle(100, 100, 10, 15, 0.0f, 2 * kPi));
  EXPECT_NO_THROW(display::drawCircle(100, 100, 10, 15, -2 * kPi, 0.0f));
}

TEST_F(DisplayDraw, DrawingInTextModeFailsWithFive) {
  display::enterMode(0);
  EXPECT_THROW(display::drawLine(0, 0, 5, 5, 15), pc::Failure);
  EXPECT_THROW(display::drawCircle(10, 10, 5, 15), pc::Failure);
  EXPECT_THROW(display::floodFill(10, 10, 5, 15), pc::Failure);
  EXPECT_THROW(display::setViewport(0, 0, 10, 10), pc::Failure);
  EXPECT_THROW(display::pointColour(0, 0), pc::Failure);
}

// Whether the pixel is the curve rounded to the nearest pixel in its column or its row.
bool roundsTheCurve(display::Offset p, double rx, double ry) {
  const double x = std::abs(p.x), y = std::abs(p.y);
  const double tolerance = 0.5 + 1e-9;
  const bool inColumn =
      x <= rx && std::fabs(y - ry * std::sqrt(1 - (x / rx) * (x / rx))) <= tolerance;
  const bool inRow = y <= ry && std::fabs(x - rx * std::sqrt(1 - (y / ry) * (y / ry))) <= tolerance;
  return inColumn || inRow;
}

// Every outline pixel is the true curve rounded, and the outline is a closed chain
// of distinct 8-adjacent pixels.
TEST(EllipseOutline, IsAClosedChainOnTheCurve) {
  for (double rx : {1.0, 2.0, 3.0, 7.5, 10.0, 28.0, 40.0, 47.0588, 75.0, 200.0}) {
    for (double ry : {1.0, 2.0, 5.0, 17.0, 40.0, 80.0, 150.0}) {
      const auto outline = display::ellipseOutline(rx, ry);
      for (std::size_t i = 0; i < outline.size(); ++i) {
        const display::Offset a = outline[i], b = outline[(i + 1) % outline.size()];
        const int step = std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
        ASSERT_EQ(step, 1) << "rx " << rx << " ry " << ry << " at " << a.x << "," << a.y;
        ASSERT_TRUE(roundsTheCurve(a, rx, ry))
            << "rx " << rx << " ry " << ry << " at " << a.x << "," << a.y;
      }
      // A pixel comes twice only on an axis, where the tip of a thin ellipse is one
      // pixel wide and the outline runs up it and back down.
      std::vector<display::Offset> sorted = outline;
      std::sort(sorted.begin(), sorted.end(),
                [](auto p, auto q) { return p.x != q.x ? p.x < q.x : p.y < q.y; });
      for (auto it = std::adjacent_find(sorted.begin(), sorted.end()); it != sorted.end();
           it = std::adjacent_find(it + 1, sorted.end())) {
        ASSERT_TRUE(it->x == 0 || it->y == 0)
            << "rx " << rx << " ry " << ry << " twice " << it->x << "," << it->y;
      }
    }
  }
}

// Clipping cuts a line without moving its pixels: a line drawn into a clip rectangle
// is the same line drawn unclipped, cut to the rectangle, whatever its direction.
TEST(RasterLine, ClippedLineIsTheUnclippedLineCut) {
  constexpr int kSize = 200;
  const display::ClipRect clip{60, 70, 139, 119};
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> coordinate(-50, kSize + 49);
  for (int n = 0; n < 500; ++n) {
    const int x1 = coordinate(rng), y1 = coordinate(rng), x2 = coordinate(rng),
              y2 = coordinate(rng);
    // The unclipped line on a plane large enough for it, shifted by 50.
    std::vector<std::uint8_t> whole((kSize + 100) * (kSize + 100), 0), cut(kSize * kSize, 0);
    display::rasterLine({whole.data(), kSize + 100, kSize + 100, {0, 0, kSize + 99, kSize + 99}},
                        x1 + 50, y1 + 50, x2 + 50, y2 + 50, 15, 0xF0F0);
    display::rasterLine({cut.data(), kSize, kSize, clip}, x1, y1, x2, y2, 15, 0xF0F0);
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        const bool expected = clip.contains(x, y) && whole[(y + 50) * (kSize + 100) + x + 50] == 15;
        ASSERT_EQ(cut[y * kSize + x] == 15, expected)
            << "line " << x1 << "," << y1 << " - " << x2 << "," << y2 << " at " << x << "," << y;
      }
    }
  }
}

// A fill from the centre stays inside the circle and one from outside stays out,
// for every radius the screens could use and a range of aspects.
TEST_F(DisplayDraw, CircleOutlinesHoldAFill) {
  const int cx = 320, cy = 240;
  for (float aspect : {0.3f, 0.5f, 0.8f, 1.0f, 1.3f, 1.7f, 2.5f}) {
    for (int r = 2; r <= 200; ++r) {
      display::clearScreen();
      display::drawCircle(cx, cy, r, 15, std::nullopt, std::nullopt, aspect);
      const double rx = aspect > 1 ? r / aspect : r, ry = aspect > 1 ? r : r * aspect;
      if (rx < 2 || ry < 2) continue;
      display::floodFill(cx, cy, 4, 15);
      ASSERT_EQ(pixel(0, 0), 0) << "inside leaks out: r " << r << " aspect " << aspect;
      display::floodFill(0, 0, 2, 15);
      ASSERT_EQ(pixel(cx, cy), 4) << "outside leaks in: r " << r << " aspect " << aspect;
    }
  }
}

// --- The program's drawings -------------------------------------------------------

struct Strip {
  const char* name;
  int fillX, fillY;  // viewport coordinates
  int left, right;   // the border lines on either side
};

TEST_F(DisplayDraw, StandardResistorRingsFillExactlyTheirStrips) {
  display::setViewport(90, 50, 540, 200);
  display::drawLine(50, 25, 400, 125, 15, LineShape::box);
  display::drawLine(10, 75, 50, 75, 15);
  display::drawLine(400, 75, 440, 75, 15);
  for (int x = 150; x <= 360; x += 30) display::drawLine(x, 25, x, 125, 15);
  const Strip rings[] = {{"B", 152, 27, 150, 180},
                         {"C", 212, 27, 210, 240},
                         {"D", 272, 27, 270, 300},
                         {"T", 332, 27, 330, 360}};
  for (const Strip& ring : rings) {
    for (int colour : {6, 1, 12}) {  // painting again over an earlier colour, black included
      const auto before = snapshot();
      display::floodFill(ring.fillX, ring.fillY, colour, 15);
      for (int y = 50; y <= 200; ++y) {
        for (int x = 90; x <= 540; ++x) {
          const bool inStrip = x > ring.left + 90 && x < ring.right + 90 && y > 75 && y < 175;
          const std::uint8_t old = before[static_cast<std::size_t>(y * 640 + x)];
          ASSERT_EQ(pixel(x, y), inStrip ? colour : old)
              << "ring " << ring.name << " at " << x << "," << y;
        }
      }
    }
  }
}

TEST_F(DisplayDraw, NtcBandsAreClosedByTheCircle) {
  display::setViewport(90, 50, 540, 200);
  display::drawCircle(225, 75, 75, 15);
  for (int x : {180, 270}) display::drawLine(x, 15, x, 135, 15);
  for (int x : {210, 240}) display::drawLine(x, 2, x, 148, 15);
  display::drawLine(140, 75, 180, 75, 15);
  const Strip bands[] = {{"B", 182, 60, 180, 210},
                         {"C", 212, 60, 210, 240},
                         {"D", 242, 60, 240, 270},
                         {"T", 272, 60, 270, 301}};
  const int cx = 225 + 90, cy = 75 + 50;
  for (const Strip& band : bands) {
    const auto before = snapshot();
    display::floodFill(band.fillX, band.fillY, 9, 15);
    for (const auto& p : changedSince(before)) {
      const double d = std::hypot(p.x - cx, p.y - cy);
      ASSERT_TRUE(p.x > band.left + 90 && p.x < band.right + 90 && d < 75.5)
          << "band " << band.name << " leaks to " << p.x << "," << p.y;
    }
    for (int y = cy - 75; y <= cy + 75; ++y) {
      for (int x = band.left + 91; x < band.right + 90; ++x) {
        if (std::hypot(x - cx, y - cy) < 74) {
          ASSERT_EQ(pixel(x, y), 9) << "band " << band.name << " misses " << x << "," << y;
        }
      }
    }
  }
  // The left cap, which the lead runs through, stays black.
  for (int y = cy - 75; y <= cy + 75; ++y) {
    for (int x = cx - 75; x < 180 + 90; ++x) {
      const std::uint8_t v = pixel(x, y);
      ASSERT_TRUE(v == 0 || v == 15) << x << "," << y;
    }
  }
}

TEST_F(DisplayDraw, DiscsCutByChordsEndingOnTheCircleHoldTheirFills) {
  struct Disc {
    int r;
    std::vector<int> cuts;  // x offsets of the vertical chords from the centre
  } discs[] = {
      {20, {-12, 0, 12}},       {33, {-25, -8, 9, 30}},   {50, {-40, -20, -5, 5, 20, 40}},
      {75, {-45, -15, 15, 45}}, {75, {-70, -60, 60, 73}}, {101, {-90, -51, 0, 37, 88}},
  };
  const int cx = 320, cy = 240;
  for (const Disc& disc : discs) {
    display::clearScreen();
    display::drawCircle(cx, cy, disc.r, 15);
    for (int dx : disc.cuts) {
      const int h =
          static_cast<int>(std::floor(std::sqrt(double(disc.r * disc.r - dx * dx)) + 0.5));
      display::drawLine(cx + dx, cy - h, cx + dx, cy + h, 15);
    }
    std::vector<int> edges{-disc.r - 1};
    edges.insert(edges.end(), disc.cuts.begin(), disc.cuts.end());
    edges.push_back(disc.r + 1);
    for (std::size_t zone = 0; zone + 1 < edges.size(); ++zone) {
      const int fillX = cx + (edges[zone] + edges[zone + 1]) / 2;
      if (pixel(fillX, cy) == 15) continue;  // a zone too narrow to have an inside
      const auto before = snapshot();
      display::floodFill(fillX, cy, 3 + static_cast<int>(zone), 15);
      for (const auto& p : changedSince(before)) {
        ASSERT_TRUE(p.x > cx + edges[zone] && p.x < cx + edges[zone + 1] &&
                    std::hypot(p.x - cx, p.y - cy) < disc.r + 0.5)
            << "r " << disc.r << " zone " << zone << " leaks to " << p.x << "," << p.y;
      }
    }
  }
}

// The small sketch of the tubular capacitor: a half disc with its diameter, straight
// and slanted lines that the band borders must meet. Each band's fill stays inside it.
TEST_F(DisplayDraw, TubularCapacitorSketchBandsAreClosed) {
  const float pi = 3.141593f;
  display::setViewport(30, 50, 580, 200);
  display::drawCircle(32, 75, 30, 15, -pi / 2, -3 * pi / 2);
  const int lines[][4] = {{32, 45, 100, 45},   {100, 45, 150, 10},   {150, 10, 180, 10},
                          {32, 105, 100, 105}, {100, 105, 150, 115}, {150, 115, 180, 115},
                          {62, 45, 62, 105},   {92, 45, 92, 105},    {122, 29, 122, 110},
                          {180, 10, 180, 32},  {180, 115, 180, 93}};
  for (const auto& l : lines) display::drawLine(l[0], l[1], l[2], l[3], 15);
  display::drawCircle(180, 62, 30, 15, pi / 2, 3 * pi / 2);
  const struct {
    const char* name;
    int x, y;
    std::size_t most;
  } rings[] = {{"A", 30, 75, 1500}, {"B", 33, 75, 2000}, {"C", 63, 75, 2000}, {"D", 93, 75, 2600}};
  for (const auto& ring : rings) {
    const auto before = snapshot();
    display::floodFill(ring.x, ring.y, 4, 15);
    const std::size_t filled = changedSince(before).size();
    EXPECT_GT(filled, 0u) << "ring " << ring.name;
    EXPECT_LE(filled, ring.most) << "ring " << ring.name << " leaks";
  }
  EXPECT_EQ(display::pointColour(140, 62), 0) << "the base is never filled";
}

// The tantalum bead: a body arc with a gap on the left whose ends lie on the rounded
// end of the lead stub, band borders ending next to the circle, a dot crossed by a
// dashed pointer. Each region's fill stays inside it.
TEST_F(DisplayDraw, TantalumBodyIsClosedAcrossItsGap) {
  display::setViewport(30, 50, 580, 200);
  display::drawCircle(240, 75, 70, 15, 1.1f * kPi, 0.9f * kPi);
  display::drawCircle(170, 75, 22, 15, 3 * kPi / 2, kPi / 2);
  display::drawLine(140, 53, 170, 53, 15);
  display::drawLine(140, 97, 170, 97, 15);
  display::drawLine(210, 13, 210, 137, 15);
  display::drawLine(270, 13, 270, 137, 15);
  display::drawCircle(240, 100, 17, 15);
  display::drawLine(240, 100, 300, 150, 15, LineShape::line, 0xF0F0);
  const struct {
    const char* name;
    int x, y, colour;
    std::size_t most;
  } regions[] = {
      {"band A", 280, 50, 4, 4000},
      {"band B", 230, 50, 5, 8500},
      {"dot", 230, 90, 6, 1000},
      {"band U", 190, 50, 7, 4000},
  };
  for (const auto& region : regions) {
    const auto before = snapshot();
    display::floodFill(region.x, region.y, region.colour, 15);
    const std::size_t filled = changedSince(before).size();
    EXPECT_GT(filled, 0u) << region.name;
    EXPECT_LE(filled, region.most) << region.name << " leaks";
  }
  EXPECT_EQ(display::pointColour(160, 75), 0) << "the stub stays open and unfilled";
  EXPECT_EQ(display::pointColour(100, 75), 0) << "outside the body";
}

// The title screen's diagonal resistor and drop-shaped capacitor: arcs of radius 40
// from 13 pi / 8 to 3 pi / 4 cut the body into bands, an elliptic arc of aspect 1.7
// forms the drop. Every fill must stay inside its outline.
TEST_F(DisplayDraw, TitleScreenFillsStayInsideTheirOutlines) {
  const float start = 13 * kPi / 8, end = 3 * kPi / 4;
  struct Fill {
    const char* what;
    int x, y, colour;
    std::size_t most;  // pixels the region may have
  };
  auto fill = [&](const Fill& f) {
    const auto before = snapshot();
    display::floodFill(f.x, f.y, f.colour, 15);
    const auto changed = changedSince(before);
    EXPECT_GT(changed.size(), 0u) << f.what;
    EXPECT_LE(changed.size(), f.most) << f.what << " leaks";
  };
  display::drawCircle(300, 300, 40, 15);
  display::drawCircle(450, 200, 40, 15, start, end);
  display::drawLine(278, 267, 428, 167, 15);
  display::drawLine(323, 333, 465, 238, 15);
  display::drawLine(300, 300, 250, 335, 15);
  display::drawLine(299, 299, 249, 334, 15);
  display::drawLine(486, 180, 505, 167, 15);
  display::drawLine(485, 179, 504, 166, 15);
  fill({"end face", 301, 301, 2, 5100});
  fill({"body", 342, 280, 2, 16000});
  const struct {
    int x1, y1, x2, y2;
    Fill band;
  } bands[] = {
      {350, 267, 358, 262, {"first band", 383, 243, 5, 1500}},
      {375, 250, 383, 245, {"second band", 420, 234, 8, 1500}},
      {394, 238, 403, 232, {"third band", 440, 225, 7, 1500}},
      {420, 220, 429, 215, {"fourth band", 450, 183, 11, 1500}},
  };
  for (const auto& b : bands) {
    display::drawCircle(b.x1, b.y1, 40, 15, start, end);
    display::drawCircle(b.x2, b.y2, 40, 15, start, end);
    fill(b.band);
  }

  display::drawCircle(150, 150, 80, 15, 7 * kPi / 4, 5 * kPi / 4, 1.7f);
  display::drawCircle(150, 207, 28, 15, 0.0f, kPi);
  display::drawCircle(175, 135, 10, 15);
  fill({"polarity dot", 176, 136, 2, 400});
  display::drawLine(118, 207, 122, 207, 15);
  display::drawLine(178, 207, 182, 207, 15);
  for (int x : {120, 119, 180, 181}) display::drawLine(x, 207, x, 237, 15);
  display::drawLine(109, 110, 191, 110, 15);
  fill({"drop top", 150, 90, 5, 2600});
  display::drawLine(104, 160, 196, 160, 15);
  fill({"drop middle", 150, 150, 8, 5000});
  fill({"drop bottom", 150, 170, 7, 4000});
  EXPECT_EQ(pixel(0, 0), 0);
  EXPECT_EQ(pixel(639, 479), 0);
  EXPECT_EQ(pixel(176, 136), 2) << "the drop's fill goes round the polarity dot";
}

}  // namespace
