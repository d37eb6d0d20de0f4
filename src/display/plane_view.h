#pragma once
// A plain view of an 8-bit pixel plane (one palette index per pixel, rows one after
// the other) and the inclusive rectangle drawing is clipped to, so the raster
// algorithms run on the machine's plane, in tests and in benchmarks alike.
#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace display {

struct ClipRect {
  int x1 = 0, y1 = 0, x2 = -1, y2 = -1;  // inclusive; empty when x1 > x2 or y1 > y2

  bool empty() const { return x1 > x2 || y1 > y2; }
  bool contains(long long x, long long y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

struct PlaneView {
  std::uint8_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  ClipRect clip;

  std::uint8_t* row(int y) const {
    return pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
  }
  std::uint8_t& at(int x, int y) const { return row(y)[x]; }
};

// The view with its clip rectangle cut down to the plane, so nothing can be written
// outside it.
inline PlaneView clippedToPlane(PlaneView view) {
  view.clip.x1 = std::max(view.clip.x1, 0);
  view.clip.y1 = std::max(view.clip.y1, 0);
  view.clip.x2 = std::min(view.clip.x2, view.width - 1);
  view.clip.y2 = std::min(view.clip.y2, view.height - 1);
  return view;
}

}  // namespace display
