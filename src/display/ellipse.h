#pragma once
// The outline pixels of an axis-parallel ellipse, in order round the curve, so that
// arcs are runs of consecutive outline pixels and their ends are outline pixels.
#include <vector>

namespace display {

// Offset from the centre, y upwards (mathematical orientation).
struct Offset {
  int x = 0, y = 0;
  bool operator==(const Offset&) const = default;
};

// The outline of the ellipse with horizontal radius rx and vertical radius ry round
// the origin: each pixel the true curve rounded to the nearest pixel (per column where
// the curve is flat, per row where it is steep), counter-clockwise from angle 0, every
// pixel 8-adjacent to the next. Each pixel comes once, except where the tip of a thin
// ellipse is a one-pixel line on an axis: the outline runs up it and back down.
std::vector<Offset> ellipseOutline(double rx, double ry);

}  // namespace display
