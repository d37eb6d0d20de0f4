#include "display/fill.h"

#include <cstring>
#include <vector>

namespace display {
namespace {

// Marks a reached pixel; real pixel values are palette indices below it.
constexpr std::uint8_t kReached = 0x80;

// A run of reached pixels on row `y`; row y + dy still has to be scanned below it.
struct Segment {
  int y, left, right, dy;
};

// Span fill with a stack of segments (after Heckbert's seed fill): each popped
// segment names a filled run whose neighbour row is scanned for open runs; those
// are extended sideways, marked, and pushed both onwards and, where they stick out
// past their parent, back towards the parent's row.
class SpanFill {
 public:
  SpanFill(const PlaneView& plane, std::uint8_t border) : plane_(plane), border_(border) {}

  std::size_t run(int x, int y, std::uint8_t fill) {
    std::uint8_t* row = plane_.row(y);
    const int left = extendLeft(row, x);
    const int right = extendRight(row, x);
    mark(row, y, left, right);
    push(y, left, right, 1);
    push(y, left, right, -1);
    while (!stack_.empty()) {
      const Segment s = stack_.back();
      stack_.pop_back();
      scanNeighbourRow(s);
    }
    paint(fill);
    return count_;
  }

 private:
  bool open(const std::uint8_t* row, int x) const {
    return row[x] != border_ && row[x] != kReached;
  }
  int extendLeft(const std::uint8_t* row, int x) const {
    while (x > plane_.clip.x1 && open(row, x - 1)) --x;
    return x;
  }
  int extendRight(const std::uint8_t* row, int x) const {
    while (x < plane_.clip.x2 && open(row, x + 1)) ++x;
    return x;
  }
  void push(int y, int left, int right, int dy) {
    const int next = y + dy;
    if (next >= plane_.clip.y1 && next <= plane_.clip.y2) stack_.push_back({y, left, right, dy});
  }
  void mark(std::uint8_t* row, int y, int left, int right) {
    std::memset(row + left, kReached, static_cast<std::size_t>(right - left + 1));
    count_ += static_cast<std::size_t>(right - left + 1);
    minX_ = std::min(minX_, left);
    maxX_ = std::max(maxX_, right);
    minY_ = std::min(minY_, y);
    maxY_ = std::max(maxY_, y);
  }

  // Finds the open runs of row s.y + s.dy that touch the parent run s.
  void scanNeighbourRow(const Segment& s) {
    const int y = s.y + s.dy;
    std::uint8_t* row = plane_.row(y);
    int x = s.left;
    while (x <= s.right) {
      if (!open(row, x)) {
        ++x;
        continue;
      }
      const int left = x == s.left ? extendLeft(row, x) : x;
      const int right = extendRight(row, x);
      mark(row, y, left, right);
      push(y, left, right, s.dy);
      if (left < s.left) push(y, left, s.left - 1, -s.dy);
      if (right > s.right) push(y, s.right + 1, right, -s.dy);
      x = right + 2;
    }
  }

  // Second pass: the reached pixels take the fill colour.
  void paint(std::uint8_t fill) {
    for (int y = minY_; y <= maxY_; ++y) {
      std::uint8_t* row = plane_.row(y);
      for (int x = minX_; x <= maxX_; ++x) row[x] = row[x] == kReached ? fill : row[x];
    }
  }

  PlaneView plane_;
  std::uint8_t border_;
  std::vector<Segment> stack_;
  std::size_t count_ = 0;
  int minX_ = plane_.clip.x2, maxX_ = plane_.clip.x1;
  int minY_ = plane_.clip.y2, maxY_ = plane_.clip.y1;
};

}  // namespace

std::size_t fillRegion(const PlaneView& plane, int x, int y, std::uint8_t fill,
                       std::uint8_t border) {
  const PlaneView view = clippedToPlane(plane);
  if (view.pixels == nullptr || !view.clip.contains(x, y) || view.at(x, y) == border) return 0;
  return SpanFill(view, border).run(x, y, fill);
}

}  // namespace display
