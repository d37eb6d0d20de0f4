// Lines, boxes, circles, arcs and the viewport of the display layer in mode 12,
// checked on the pixel plane: small shapes as pictures, the rest by invariants
// (clipping moves no pixel, outlines are closed chains that hold a fill).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "display/display.h"
#include "display/ellipse.h"
#include "display/raster.h"
#include "display_draw_fixture.h"
#include "pc/interface/failure.h"

namespace {

using display::LineShape;

// One float step above the float nearest to pi, so 2 * kPi comes to about 6.2831860, a little over
// the true 2 pi. The angle limit tested in InvalidArgumentsFailWithFive has to let that value
// through.
constexpr float kPi = 3.1415929794f;

using DisplayDraw = DrawingTest;

// --- Lines and boxes -------------------------------------------------------------

TEST_F(DisplayDraw, LineDrawsBothEndsAndRemembersTheLastPoint) {
  // The slope is 1/3, so y is x / 3 rounded: columns 0 and 1 stay in row 0, columns 2 to 4 (0.67,
  // 1, 1.33) fall in row 1, and columns 5 and 6 in row 2.
  display::drawLine(0, 0, 6, 2, 15);
  EXPECT_EQ(picture(0, 0, 6, 2), (std::vector<std::string>{
                                     "##.....",
                                     "..###..",
                                     ".....##",
                                 }));
  // Starts from the stored last point (6, 2), the end of the line above, and repaints that pixel,
  // which is why the column read back begins with 4 and not with 15.
  display::drawLineTo(6, 5, 4);
  EXPECT_EQ(picture(6, 2, 6, 5), (std::vector<std::string>{"4", "4", "4", "4"}));
  EXPECT_EQ(machine.vga.lastPoint.x, 6);
  EXPECT_EQ(machine.vga.lastPoint.y, 5);
}

TEST_F(DisplayDraw, LinesRunTheSameWhicheverEndComesFirst) {
  // Each of the three lines is given from its larger coordinates to its smaller ones; the expected
  // picture is the one the opposite order would give.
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
  // The 16-bit pattern repeats along the line. 0xF0F0 gives four pixels on and four off; 0x8001
  // lights x = 0 (bit 15) and x = 15 (bit 0), then x = 16, where the pattern starts again.
  display::drawLine(0, 0, 19, 0, 15, LineShape::line, 0xF0F0);
  display::drawLine(0, 1, 19, 1, 15, LineShape::line, 0x8001);
  EXPECT_EQ(picture(0, 0, 19, 1), (std::vector<std::string>{
                                      "####....####....####",
                                      "#..............##...",
                                  }));
}

TEST_F(DisplayDraw, BoxOutlineAndFilledBox) {
  // The corners come in reversed order, lower right first, and must still give the same box.
  display::drawLine(4, 3, 0, 0, 15, LineShape::box);
  // The style pattern has no effect on a filled box: the 3 by 3 block comes out solid in spite of
  // the gaps in 0xF0F0.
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
  // Viewport (-100, -50) is screen (0, 0). Reading a point is limited by the screen and not by the
  // viewport, so the pixel drawn before the viewport was set is still found.
  EXPECT_EQ(display::pointColour(-100, -50), 3);
  EXPECT_EQ(display::pointColour(-101, 0), 0) << "outside the screen";
  display::resetViewport();
  EXPECT_EQ(display::pointColour(101, 50), 15);
}

TEST_F(DisplayDraw, ViewportOutsideTheScreenFails) {
  // Columns run from 0 to 639, so 640 is the first value that must be refused; the viewport is
  // rejected and not trimmed to fit.
  EXPECT_THROW(display::setViewport(0, 0, 640, 100), pc::Failure);
  EXPECT_THROW(display::setViewport(-1, 0, 10, 10), pc::Failure);
}

TEST_F(DisplayDraw, NothingIsDrawnOutsideTheViewport) {
  const int x1 = 200, y1 = 150, x2 = 299, y2 = 219;
  // The snapshot and changedSince use screen coordinates over the whole plane, while the drawing
  // calls below use viewport coordinates. A stray pixel is therefore seen wherever it lands.
  const auto before = snapshot();
  display::setViewport(x1, y1, x2, y2);
  display::drawLine(-300, -200, 500, 400, 15);
  display::drawLine(-20, 35, 150, 35, 15, LineShape::line, 0xF0F0);
  // Only the bottom side, at y = 60, crosses the 100 by 70 viewport; the other three sides lie
  // beyond its edges.
  display::drawLine(-10, -10, 120, 60, 14, LineShape::box);
  display::drawLine(80, 50, 300, 300, 9, LineShape::filledBox);
  // The viewport's corners are about 61 pixels from (50, 35), so this circle of radius 90 lies
  // wholly outside and must leave no pixel.
  display::drawCircle(50, 35, 90, 15);
  display::drawCircle(0, 0, 40, 15, -1.0f, -4.0f, 1.7f);
  display::floodFill(30, 10, 4, 15);
  const auto changed = changedSince(before);
  // With no changed pixels the loop below would pass without checking anything.
  ASSERT_FALSE(changed.empty());
  bool insideLeftEdge = false;
  for (const auto& p : changed) {
    ASSERT_TRUE(p.x >= x1 && p.x <= x2 && p.y >= y1 && p.y <= y2) << p.x << "," << p.y;
    // The bounds check alone would also accept a clip that is too tight. Needing a changed pixel
    // in the first column makes such a clip fail.
    insideLeftEdge |= p.x == x1;
  }
  EXPECT_TRUE(insideLeftEdge) << "clipped shapes are drawn up to the viewport's edge";
}

// --- Circles and arcs ---------------------------------------------------------------

TEST_F(DisplayDraw, SmallCircle) {
  // In first-quadrant offsets, x = 1 gives y = sqrt(8) = 2.83, rounded to 3, and x = 2 gives
  // sqrt(5) = 2.24, rounded to 2. That makes the top row three pixels wide, with single pixels
  // stepping in beside it.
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
  // A circle leaves its centre as the last point, not a pixel of its outline, so a following
  // drawLineTo would start from the centre.
  EXPECT_EQ(machine.vga.lastPoint.x, 3);
  EXPECT_EQ(machine.vga.lastPoint.y, 3);
}

TEST_F(DisplayDraw, ArcRunsCounterClockwiseFromStartToEnd) {
  // 13 pi / 8 to 3 pi / 4 passes through 0 and pi / 2, not through pi or 3 pi / 2.
  const int cx = 320, cy = 240, r = 40;
  // The start, 292.5 degrees, is larger than the end, 135 degrees, so the arc has to wrap through
  // 0 and covers 202.5 degrees.
  display::drawCircle(cx, cy, r, 15, 13 * kPi / 8, 3 * kPi / 4);
  // The two near misses are 0.15 radians off, which at radius 40 is 6 pixels, well beyond the
  // one-pixel search below. They cannot pick up the arc's own end pixels.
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
    // The sine is subtracted because angles grow counter-clockwise while screen y grows downwards.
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
  // The minus sign only asks for the radius; the angle used is the magnitude, here pi / 2 and pi.
  display::drawCircle(cx, cy, 20, 15, -kPi / 2, -kPi);
  // These points are tested exactly, without a search around them. The radius points are halfway
  // out, at 10 of 20, and the arc point at 45 degrees is 20 * 0.707 = 14.1, rounded to 14.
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
    // The full circle from the same routine is the yardstick, so no pixel counts are written down
    // for each radius.
    const std::size_t full = changedSince(before).size();
    for (int k = 0; k < 100; ++k) {
      const float a = static_cast<float>(k) * 2 * kPi / 100;
      // The screen must be cleared before each snapshot: changedSince sees only pixels whose value
      // differs, so drawing 15 over an earlier 15 would count as nothing.
      display::clearScreen();
      before = snapshot();
      // 0.001 radians is at most 0.04 pixel here, so both ends round to the same pixel or to two
      // neighbours. An arc this short must not be taken for a full turn.
      display::drawCircle(cx, cy, r, 15, a, a + 0.001f);
      EXPECT_LE(changedSince(before).size(), 2u) << "r " << r << " from " << a;
      display::clearScreen();
      before = snapshot();
      // The same two angles swapped ask for the rest of the circle. At k = 0 the end is 0 and the
      // start 0.001, which must still run nearly all the way round.
      display::drawCircle(cx, cy, r, 15, a + 0.001f, a);
      EXPECT_GE(changedSince(before).size(), full - 2) << "r " << r << " to " << a;
    }
  }
}

TEST_F(DisplayDraw, AspectAboveOneMakesTheRadiusVertical) {
  const int cx = 320, cy = 240;
  const auto before = snapshot();
  display::drawCircle(cx, cy, 80, 15, std::nullopt, std::nullopt, 1.7f);  // 47 wide
  // The extents start at the centre, so a drawing that leaves no pixels fails the four checks
  // below.
  int left = cx, right = cx, top = cy, bottom = cy;
  for (const auto& p : changedSince(before)) {
    left = std::min(left, p.x), right = std::max(right, p.x);
    top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  }
  EXPECT_EQ(top, cy - 80);
  EXPECT_EQ(bottom, cy + 80);
  // Above 1 the aspect divides the horizontal half-axis: 80 / 1.7 = 47.06, rounded to 47.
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
  // The vertical half-axis is 60 * 0.5 = 30. The empty pixel one further up shows that the outline
  // stops exactly there.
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
  // The number is read from the caught failure because EXPECT_THROW would check only its type. The
  // loop goes on after a wrong case, so one run reports them all.
  for (const Case& c : cases) {
    try {
      c.draw();
      ADD_FAILURE() << c.what << ": no failure";
    } catch (const pc::Failure& failure) {
      EXPECT_EQ(failure.number(), 5) << c.what;
    }
  }
  // Both limits are inclusive: a full turn of 2 * kPi is accepted in either sign, while 6.3 in the
  // table above is refused.
  EXPECT_NO_THROW(display::drawCircle(100, 100, 10, 15, 0.0f, 2 * kPi));
  EXPECT_NO_THROW(display::drawCircle(100, 100, 10, 15, -2 * kPi, 0.0f));
}

TEST_F(DisplayDraw, DrawingInTextModeFailsWithFive) {
  display::enterMode(0);
  EXPECT_THROW(display::drawLine(0, 0, 5, 5, 15), pc::Failure);
  EXPECT_THROW(display::drawCircle(10, 10, 5, 15), pc::Failure);
  EXPECT_THROW(display::floodFill(10, 10, 5, 15), pc::Failure);
  EXPECT_THROW(display::setViewport(0, 0, 10, 10), pc::Failure);
  // Reading a point fails as well in text mode; it does not return 0 as it does for a point off
  // the screen in mode 12.
  EXPECT_THROW(display::pointColour(0, 0), pc::Failure);
}

// Whether the pixel is the curve rounded to the nearest pixel in its column or its row.
bool roundsTheCurve(display::Offset p, double rx, double ry) {
  // The ellipse is symmetric about both axes, so folding the offset into the first quadrant is
  // enough.
  const double x = std::abs(p.x), y = std::abs(p.y);
  // The small excess admits a curve point exactly halfway between two pixels, whichever way it was
  // rounded.
  const double tolerance = 0.5 + 1e-9;
  // The x <= rx test comes first to keep the square root's argument from going negative. With rx =
  // 7.5 a pixel at (8, 0) fails here but passes by its row, being 0.5 from the curve.
  const bool inColumn =
      x <= rx && std::fabs(y - ry * std::sqrt(1 - (x / rx) * (x / rx))) <= tolerance;
  const bool inRow = y <= ry && std::fabs(x - rx * std::sqrt(1 - (y / ry) * (y / ry))) <= tolerance;
  // One direction is enough because the other gets too coarse where the curve is steep. On a
  // circle of radius 3 the pixel (3, 1) is 1 off in its column but only 0.17 off in its row.
  return inColumn || inRow;
}

// Every outline pixel is the true curve rounded, and the outline is a closed chain
// of distinct 8-adjacent pixels.
TEST(EllipseOutline, IsAClosedChainOnTheCurve) {
  for (double rx : {1.0, 2.0, 3.0, 7.5, 10.0, 28.0, 40.0, 47.0588, 75.0, 200.0}) {
    for (double ry : {1.0, 2.0, 5.0, 17.0, 40.0, 80.0, 150.0}) {
      const auto outline = display::ellipseOutline(rx, ry);
      for (std::size_t i = 0; i < outline.size(); ++i) {
        // The modulo pairs the last pixel with the first, which is what tests that the chain
        // closes.
        const display::Offset a = outline[i], b = outline[(i + 1) % outline.size()];
        // The larger of the two distances is 1 just for the eight neighbours; 0 would be an
        // immediate repeat and 2 a gap.
        const int step = std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
        ASSERT_EQ(step, 1) << "rx " << rx << " ry " << ry << " at " << a.x << "," << a.y;
        ASSERT_TRUE(roundsTheCurve(a, rx, ry))
            << "rx " << rx << " ry " << ry << " at " << a.x << "," << a.y;
      }
      // A pixel comes twice only on an axis, where the tip of a thin ellipse is one
      // pixel wide and the outline runs up it and back down.
      std::vector<display::Offset> sorted = outline;
      // Sorting brings equal pixels together for adjacent_find. It works on a copy, since the
      // outline's own order is the chain.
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
  // The ends range from -50 to 249, so the shift of 50 puts them at 0 to 299, exactly the width of
  // the 300 by 300 plane.
  std::uniform_int_distribution<int> coordinate(-50, kSize + 49);
  for (int n = 0; n < 500; ++n) {
    const int x1 = coordinate(rng), y1 = coordinate(rng), x2 = coordinate(rng),
              y2 = coordinate(rng);
    // The unclipped line on a plane large enough for it, shifted by 50.
    std::vector<std::uint8_t> whole((kSize + 100) * (kSize + 100), 0), cut(kSize * kSize, 0);
    display::rasterLine({whole.data(), kSize + 100, kSize + 100, {0, 0, kSize + 99, kSize + 99}},
                        x1 + 50, y1 + 50, x2 + 50, y2 + 50, 15, 0xF0F0);
    // The dashed style also tests the pattern's phase: a clipped line must enter the rectangle at
    // the point of the pattern it would have reached unclipped, not start again at bit 15.
    display::rasterLine({cut.data(), kSize, kSize, clip}, x1, y1, x2, y2, 15, 0xF0F0);
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        // Undoes the shift: clip corner (60, 70) is compared with (110, 120) on the large plane.
        // Outside the clip the expected value is false, so stray pixels fail too.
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
      // Skips ellipses with a half-axis below 2. At aspect 0.3, radius 6 gives ry = 1.8 and is
      // skipped, while radius 7 gives 2.1 and is tested.
      if (rx < 2 || ry < 2) continue;
      display::floodFill(cx, cy, 4, 15);
      ASSERT_EQ(pixel(0, 0), 0) << "inside leaks out: r " << r << " aspect " << aspect;
      // Only colour 15 stops this fill, so the 4 already inside is no barrier: a leak would turn
      // the centre to 2.
      display::floodFill(0, 0, 2, 15);
      ASSERT_EQ(pixel(cx, cy), 4) << "outside leaks in: r " << r << " aspect " << aspect;
    }
  }
}

}  // namespace
