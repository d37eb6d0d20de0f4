// The scanline flood fill on plain planes: compared with a breadth-first reference
// on random planes, and the cases the drawings rely on (borders, refills, clipping,
// the plane's edges).
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "display/fill.h"

namespace {

using display::ClipRect;
using display::fillRegion;
using display::PlaneView;

// An owned plane stored row by row, built from text and turned back into text so that expected
// results can be written as pictures. The views it hands out point into its pixels, so the plane
// has to outlive them.
struct Plane {
  int width, height;
  std::vector<std::uint8_t> pixels;

  Plane(int w, int h, std::uint8_t value = 0)
      : width(w), height(h), pixels(static_cast<std::size_t>(w * h), value) {}
  // Rows of characters: '#' is colour 15, '.' colour 0, a digit or letter its hex value.
  explicit Plane(const std::vector<std::string>& rows)
      : Plane(static_cast<int>(rows[0].size()), static_cast<int>(rows.size())) {
    // The width comes from the first row, so there must be at least one row and no later row may
    // be shorter.
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x)
        at(x, y) = fromChar(rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]);
    }
  }

  // Does no bounds check: x = width would land on the first pixel of the next row. Callers test
  // the clip rectangle first.
  std::uint8_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
  PlaneView view(ClipRect clip) { return PlaneView{pixels.data(), width, height, clip}; }
  // Clip corners are inclusive, hence the - 1 for the last column and row.
  PlaneView view() { return view({0, 0, width - 1, height - 1}); }

  std::vector<std::string> rows() const {
    std::vector<std::string> out;
    for (int y = 0; y < height; ++y) {
      std::string row;
      for (int x = 0; x < width; ++x)
        row += toChar(pixels[static_cast<std::size_t>(y * width + x)]);
      out.push_back(row);
    }
    return out;
  }

  static std::uint8_t fromChar(char c) {
    if (c == '#') return 15;
    if (c == '.') return 0;
    // Takes hex digits in either case, so 'F' reads as 15 just like '#'; toChar writes it back as
    // '#'. Any other character makes stoi throw.
    return static_cast<std::uint8_t>(std::stoi(std::string(1, c), nullptr, 16));
  }
  static char toChar(std::uint8_t v) {
    return v == 15 ? '#' : v == 0 ? '.' : "0123456789ABCDEF"[v];
  }
};

// Breadth-first 4-connected fill, one pixel at a time, with a visited map.
std::size_t referenceFill(Plane& plane, ClipRect clip, int x, int y, std::uint8_t fill,
                          std::uint8_t border) {
  // The clip test has to come first, because at() must not be given a point outside the plane.
  if (!clip.contains(x, y) || plane.at(x, y) == border) return 0;
  // Colours cannot mark visited pixels: the region may already hold the fill colour, and the fill
  // may equal the border.
  std::vector<bool> seen(plane.pixels.size(), false);
  std::deque<std::pair<int, int>> queue{{x, y}};
  // Pixels are marked when queued, not when painted, so each one enters the queue once and the
  // count is exact.
  seen[static_cast<std::size_t>(y * plane.width + x)] = true;
  std::size_t count = 0;
  while (!queue.empty()) {
    const auto [px, py] = queue.front();
    queue.pop_front();
    plane.at(px, py) = fill;
    ++count;
    const int neighbours[4][2] = {{px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}};
    for (const auto& n : neighbours) {
      const std::size_t index = static_cast<std::size_t>(n[1] * plane.width + n[0]);
      // For a neighbour left of or above the plane the index is meaningless. The clip test stands
      // first so that it is never used.
      if (!clip.contains(n[0], n[1]) || seen[index] || plane.at(n[0], n[1]) == border) continue;
      seen[index] = true;
      queue.emplace_back(n[0], n[1]);
    }
  }
  // Counts every pixel reached, including those that already had the fill colour.
  return count;
}

TEST(FillRegion, MatchesBreadthFirstReferenceOnRandomPlanes) {
  for (unsigned seed = 1; seed <= 400; ++seed) {
    // Each plane has its own generator, so the seed in a failure message is enough to rebuild that
    // one case.
    std::mt19937 rng(seed);
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const int width = uniform(1, 90), height = uniform(1, 70);
    const double density = uniform(0, 9) / 10.0;  // share of border pixels
    const std::uint8_t border = static_cast<std::uint8_t>(uniform(0, 15));
    Plane plane(width, height);
    for (auto& p : plane.pixels) {
      // The other pixels may also draw the border colour by chance, and the fill chosen below may
      // equal it, so those cases are covered too.
      p = std::bernoulli_distribution(density)(rng) ? border
                                                    : static_cast<std::uint8_t>(uniform(0, 15));
    }
    // Mostly the whole plane, sometimes a smaller clip rectangle, sometimes one
    // reaching past the plane.
    ClipRect clip{0, 0, width - 1, height - 1};
    if (seed % 3 == 1)
      clip = {uniform(0, width - 1), uniform(0, height - 1), width - 1, height - 1};
    if (seed % 3 == 2) clip = {-5, -5, width + 5, height + 5};
    // The start is taken from the plane and not from the clip, so with a smaller clip it can fall
    // outside; both fills must then return 0 and change nothing.
    const int x = uniform(0, width - 1), y = uniform(0, height - 1);
    const std::uint8_t fill = static_cast<std::uint8_t>(uniform(0, 15));

    Plane expected = plane;
    // The reference cannot work past the plane, so it gets the clip already cut. fillRegion gets
    // the uncut one and has to do that itself.
    const ClipRect inPlane{std::max(clip.x1, 0), std::max(clip.y1, 0), std::min(clip.x2, width - 1),
                           std::min(clip.y2, height - 1)};
    const std::size_t expectedCount = referenceFill(expected, inPlane, x, y, fill, border);
    const std::size_t count = fillRegion(plane.view(clip), x, y, fill, border);
    // The count is compared as well as the pixels, because painting a pixel in the colour it
    // already had leaves no trace in the plane.
    ASSERT_EQ(count, expectedCount) << "seed " << seed;
    ASSERT_EQ(plane.pixels, expected.pixels) << "seed " << seed;
  }
}

TEST(FillRegion, StartOnABorderPixelOrOutsideTheClipChangesNothing) {
  Plane plane({
      "......",
      ".####.",
      ".#..#.",
      ".####.",
  });
  const Plane before = plane;
  // The three kinds of refused start: on a border pixel, inside the plane but outside the clip,
  // and one column off either side of the 6-wide plane.
  EXPECT_EQ(fillRegion(plane.view(), 1, 1, 3, 15), 0u);
  EXPECT_EQ(fillRegion(plane.view({2, 2, 3, 2}), 0, 0, 3, 15), 0u);
  EXPECT_EQ(fillRegion(plane.view(), -1, 0, 3, 15), 0u);
  EXPECT_EQ(fillRegion(plane.view(), 6, 0, 3, 15), 0u);
  EXPECT_EQ(plane.pixels, before.pixels);
}

TEST(FillRegion, RefillReplacesEveryColourOfTheRegion) {
  // The region holds several colours, the new fill colour among them, and a stripe
  // of that colour splits it: the whole region must take the new colour.
  Plane plane({
      "########",
      "#12.3.4#",
      "#555555#",
      "#.6.7.8#",
      "########",
  });
  // The count is 6 * 3 = 18, with the middle row included although it was 5 already. A fill that
  // took its own colour as done would stop at that row and leave the bottom one unpainted.
  EXPECT_EQ(fillRegion(plane.view(), 1, 1, 5, 15), 18u);
  EXPECT_EQ(plane.rows(), (std::vector<std::string>{
                              "########",
                              "#555555#",
                              "#555555#",
                              "#555555#",
                              "########",
                          }));
}

TEST(FillRegion, FillInTheBorderColourSealsTheRegion) {
  Plane plane({
      "#####",
      "#.2.#",
      "#####",
  });
  // Starts in the middle, so pixels on both sides must still be reached although each painted
  // pixel now reads as border.
  EXPECT_EQ(fillRegion(plane.view(), 2, 1, 15, 15), 3u);
  EXPECT_EQ(plane.rows(), (std::vector<std::string>{"#####", "#####", "#####"}));
}

TEST(FillRegion, ReachesThePlaneEdgesAndStopsAtTheClip) {
  Plane whole(7, 5);
  // No pixel has the border colour, so only the plane's edges end the fill: 7 * 5 = 35.
  EXPECT_EQ(fillRegion(whole.view(), 3, 2, 9, 15), 35u);
  EXPECT_EQ(whole.rows(), (std::vector<std::string>(5, "9999999")));

  // A clip reaching past the plane is cut to the plane.
  Plane past(4, 3);
  EXPECT_EQ(fillRegion(past.view({-10, -10, 100, 100}), 0, 0, 2, 15), 12u);

  Plane clipped(7, 5);
  // Columns 1 to 4 and rows 1 to 3, both ends included, make 4 * 3 = 12 pixels.
  EXPECT_EQ(fillRegion(clipped.view({1, 1, 4, 3}), 2, 2, 9, 15), 12u);
  EXPECT_EQ(clipped.rows(), (std::vector<std::string>{
                                ".......",
                                ".9999..",
                                ".9999..",
                                ".9999..",
                                ".......",
                            }));
}

TEST(FillRegion, FollowsWindingCorridorsOfOnePixel) {
  // A serpentine: the fill has to go down one corridor and up the next.
  Plane plane({
      ".#...#.",
      ".#.#.#.",
      ".#.#.#.",
      "...#...",
  });
  // 28 pixels less 9 wall pixels leave 19. The path goes down column 0, up column 2, down column 4
  // and up column 6, so a fill that only worked downwards would miss most of it.
  EXPECT_EQ(fillRegion(plane.view(), 0, 0, 4, 15), 19u);
  EXPECT_EQ(plane.rows(), (std::vector<std::string>{
                              "4#444#4",
                              "4#4#4#4",
                              "4#4#4#4",
                              "444#444",
                          }));
}

TEST(FillRegion, DiagonalGapsDoNotLeak) {
  // An 8-connected diagonal outline is closed for a 4-connected fill.
  Plane plane({
      "...#...",
      "..#.#..",
      ".#...#.",
      "..#.#..",
      "...#...",
  });
  // Three pixels in the middle row and one each above and below. A fill that also stepped
  // diagonally would slip from (3, 1) to (2, 0), between two wall pixels that touch only at their
  // corners.
  EXPECT_EQ(fillRegion(plane.view(), 3, 2, 6, 15), 5u);
  EXPECT_EQ(plane.rows(), (std::vector<std::string>{
                              "...#...",
                              "..#6#..",
                              ".#666#.",
                              "..#6#..",
                              "...#...",
                          }));
}

}  // namespace
