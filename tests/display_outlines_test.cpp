// The program's drawings hold their fills: every ring, band and region of the
// resistor, capacitor and title drawings is closed, so a fill from its fill point
// colours it and nothing outside it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "display/display.h"
#include "display_draw_fixture.h"
#include "screens/screen_drawings.h"

namespace {

using display::LineShape;
using ProgramOutlines = DrawingTest;

constexpr float kPi = 3.1415929794f;

struct Strip {
  const char* name;
  int fillX, fillY;  // viewport coordinates
  int left, right;   // the border lines on either side
};

TEST_F(ProgramOutlines, StandardResistorRingsFillExactlyTheirStrips) {
  drawStandardResistorScreen();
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

TEST_F(ProgramOutlines, NtcBandsAreClosedByTheCircle) {
  drawNtcResistorScreen();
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

TEST_F(ProgramOutlines, DiscsCutByChordsEndingOnTheCircleHoldTheirFills) {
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

// The tubular capacitor's sketch: a half disc with its diameter, straight and slanted
// lines that the band borders must meet. Each band's fill stays inside it, and the
// base is never reached.
TEST_F(ProgramOutlines, TubularCapacitorSketchBandsAreClosed) {
  drawTubularFourRingScreen();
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
// dashed pointer. Each region's fill stays inside it, and the four fills together
// leave no pocket of the body unfilled beside the pointer's dashes.
TEST_F(ProgramOutlines, TantalumBodyIsClosedAcrossItsGap) {
  drawTantalumScreen();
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
  int pockets = 0;
  for (int y = 75 - 68; y <= 75 + 68; ++y) {
    for (int x = 240 - 68; x <= 240 + 68; ++x) {
      const bool inBody = std::hypot(x - 240, y - 75) < 68;
      const bool inStub = x < 194 && std::hypot(x - 170, y - 75) < 24;
      if (inBody && !inStub && display::pointColour(x, y) == 0) ++pockets;
    }
  }
  EXPECT_EQ(pockets, 0);
}

// The title screen's diagonal resistor and drop-shaped capacitor: arcs of radius 40
// from 13 pi / 8 to 3 pi / 4 cut the body into bands, an elliptic arc of aspect 1.7
// forms the drop. Every fill must stay inside its outline.
TEST_F(ProgramOutlines, TitleScreenFillsStayInsideTheirOutlines) {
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
