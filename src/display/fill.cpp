#include "display/fill.h"

#include <bit>
#include <cstring>
#include <vector>

namespace display {
namespace {

// Marks a reached pixel; real pixel values are palette indices below it.
constexpr std::uint8_t kReached = 0x80;

// Eight pixels at a time: bit 7 of a byte is set where that pixel is closed to the
// fill (the border colour, or already reached). Exact per byte, no carries between.
constexpr std::uint64_t kHighBits = 0x8080808080808080u;
constexpr std::uint64_t kLowBits = 0x7F7F7F7F7F7F7F7Fu;
constexpr bool kLittleEndian = std::endian::native == std::endian::little;

std::uint64_t load8(const std::uint8_t* p) {
  std::uint64_t word;
  std::memcpy(&word, p, sizeof word);
  return word;
}

std::uint64_t closedBytes(std::uint64_t pixels, std::uint64_t borderBytes) {
  const std::uint64_t t = pixels ^ borderBytes;
  const std::uint64_t isBorder = ~(((t & kLowBits) + kLowBits) | t | kLowBits);
  return isBorder | (pixels & kHighBits);
}

// A run of reached pixels on row `y`; row y + dy beside it is still to be scanned.
struct Segment {
  int y, left, right, dy;
};

// Span fill with a stack of segments (after Heckbert's seed fill): each popped
// segment names a filled run whose neighbour row is scanned for open runs; those
// are extended sideways, marked, and pushed both onwards and, where they stick out
// past their parent, back towards the parent's row.
class SpanFill {
 public:
  SpanFill(const PlaneView& plane, std::uint8_t border)
      : plane_(plane), border_(border), borderBytes_(border * 0x0101010101010101u) {}

  std::size_t run(int x, int y, std::uint8_t fill) {
    std::uint8_t* row = plane_.row(y);
    const int left = extendLeft(row, x);
    const int right = extendRight(row, x);
    mark(row, y, left, right);
    push(y, left, right, 1);
    push(y, left, right, -1);
    while (!stack_.empty()) {
      Segment s = stack_.back();
      stack_.pop_back();
      // The onward segment of a row's last run is scanned at once, not stacked.
      while (scanNeighbourRow(s, s)) {
      }
    }
    paint(fill);
    return count_;
  }

 private:
  bool open(const std::uint8_t* row, int x) const {
    return row[x] != border_ && row[x] != kReached;
  }
  std::uint64_t closed8(const std::uint8_t* p) const { return closedBytes(load8(p), borderBytes_); }

  // First pixel of the open run that ends at x.
  int extendLeft(const std::uint8_t* row, int x) const {
    if constexpr (kLittleEndian) {
      for (; x - 8 >= plane_.clip.x1; x -= 8) {
        if (const std::uint64_t closed = closed8(row + x - 8)) {
          return x - std::countl_zero(closed) / 8;
        }
      }
    }
    while (x > plane_.clip.x1 && open(row, x - 1)) --x;
    return x;
  }
  // Last pixel of the open run that starts at x.
  int extendRight(const std::uint8_t* row, int x) const {
    if constexpr (kLittleEndian) {
      for (; x + 8 <= plane_.clip.x2; x += 8) {
        if (const std::uint64_t closed = closed8(row + x + 1)) {
          return x + std::countr_zero(closed) / 8;
        }
      }
    }
    while (x < plane_.clip.x2 && open(row, x + 1)) ++x;
    return x;
  }
  // First open pixel from x to last, or last + 1 when there is none.
  int nextOpen(const std::uint8_t* row, int x, int last) const {
    if constexpr (kLittleEndian) {
      for (; x + 7 <= last; x += 8) {
        if (const std::uint64_t opened = ~closed8(row + x) & kHighBits) {
          return x + std::countr_zero(opened) / 8;
        }
      }
    }
    while (x <= last && !open(row, x)) ++x;
    return x;
  }
  bool continues(int y, int dy) const {
    return y + dy >= plane_.clip.y1 && y + dy <= plane_.clip.y2;
  }
  void push(int y, int left, int right, int dy) {
    if (continues(y, dy)) stack_.push_back({y, left, right, dy});
  }
  void mark(std::uint8_t* row, int y, int left, int right) {
    if (right - left < 8) {
      for (int x = left; x <= right; ++x) row[x] = kReached;  // short runs: no call
    } else {
      std::memset(row + left, kReached, static_cast<std::size_t>(right - left + 1));
    }
    count_ += static_cast<std::size_t>(right - left + 1);
    minX_ = std::min(minX_, left);
    maxX_ = std::max(maxX_, right);
    minY_ = std::min(minY_, y);
    maxY_ = std::max(maxY_, y);
  }

  // Finds the open runs of row s.y + s.dy that touch the parent run s. The onward
  // segment of the last run goes to `onward` (true) instead of the stack.
  bool scanNeighbourRow(const Segment& s, Segment& onward) {
    const int y = s.y + s.dy;
    std::uint8_t* row = plane_.row(y);
    const Segment parent = s;
    bool pending = false;
    Segment next{};
    for (int x = nextOpen(row, parent.left, parent.right); x <= parent.right;
         x = nextOpen(row, x, parent.right)) {
      const int left = x == parent.left ? extendLeft(row, x) : x;
      const int right = extendRight(row, x);
      mark(row, y, left, right);
      if (pending) stack_.push_back(next);
      pending = continues(y, parent.dy);
      next = {y, left, right, parent.dy};
      if (left < parent.left) push(y, left, parent.left - 1, -parent.dy);
      if (right > parent.right) push(y, parent.right + 1, right, -parent.dy);
      x = right + 2;
    }
    if (pending) onward = next;
    return pending;
  }

  // Second pass: the reached pixels take the fill colour, eight at a time (only a
  // reached pixel has bit 7 set); the last eight of a row may overlap the ones before,
  // since painting a pixel twice changes nothing.
  void paint(std::uint8_t fill) {
    const std::uint64_t fillBytes = fill * 0x0101010101010101u;
    const auto paint8 = [fillBytes](std::uint8_t* p) {
      const std::uint64_t pixels = load8(p);
      const std::uint64_t reached = ((pixels & kHighBits) >> 7) * 0xFF;
      const std::uint64_t painted = (pixels & ~reached) | (fillBytes & reached);
      std::memcpy(p, &painted, sizeof painted);
    };
    for (int y = minY_; y <= maxY_; ++y) {
      std::uint8_t* row = plane_.row(y);
      if (maxX_ - minX_ < 7) {
        for (int x = minX_; x <= maxX_; ++x) row[x] = row[x] == kReached ? fill : row[x];
        continue;
      }
      for (int x = minX_; x + 7 <= maxX_; x += 8) paint8(row + x);
      paint8(row + maxX_ - 7);
    }
  }

  PlaneView plane_;
  std::uint8_t border_;
  std::uint64_t borderBytes_;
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
