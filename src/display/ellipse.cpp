#include "display/ellipse.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace display {
namespace {

int roundToPixel(double v) {
  return static_cast<int>(std::floor(v + 0.5));
}

// Height of the curve above column x (x <= rx), and width beside row y.
double curveHeight(double x, double rx, double ry) {
  return rx > 0 ? ry * std::sqrt(std::max(0.0, 1.0 - (x / rx) * (x / rx))) : ry;
}

// Appends `next`, first adding diagonal or straight steps where the column and row
// parts of a quadrant leave a gap, and dropping a repeat.
void appendConnected(std::vector<Offset>& points, Offset next) {
  if (!points.empty()) {
    Offset last = points.back();
    while (std::max(std::abs(next.x - last.x), std::abs(next.y - last.y)) > 1) {
      last.x += (next.x > last.x) - (next.x < last.x);
      last.y += (next.y > last.y) - (next.y < last.y);
      points.push_back(last);
    }
    if (last == next) return;
  }
  points.push_back(next);
}

// First quadrant from the top (0, ry) to the right end (rx, 0): per column while the
// slope is at most 1, per row from there on.
std::vector<Offset> quadrant(double rx, double ry) {
  std::vector<Offset> points;
  const double h = std::hypot(rx, ry);
  if (h == 0) return {Offset{0, 0}};
  const int lastColumn = static_cast<int>(std::floor(rx * rx / h));
  const int lastRow = static_cast<int>(std::floor(ry * ry / h));
  for (int x = 0; x <= lastColumn; ++x) {
    appendConnected(points, {x, roundToPixel(curveHeight(x, rx, ry))});
  }
  for (int y = lastRow; y >= 0; --y) {
    appendConnected(points, {roundToPixel(curveHeight(y, ry, rx)), y});
  }
  return points;
}

}  // namespace

std::vector<Offset> ellipseOutline(double rx, double ry) {
  const std::vector<Offset> q = quadrant(rx, ry);  // (0, top) .. (right, 0)
  std::vector<Offset> ring;
  ring.reserve(q.size() * 4);
  for (auto it = q.rbegin(); it != q.rend(); ++it) ring.push_back(*it);               // 0 .. pi/2
  for (const Offset& p : q) ring.push_back({-p.x, p.y});                              // .. pi
  for (auto it = q.rbegin(); it != q.rend(); ++it) ring.push_back({-it->x, -it->y});  // .. 3pi/2
  for (const Offset& p : q) ring.push_back({p.x, -p.y});                              // .. 2pi
  // Quadrants share their end pixels on the axes: keep each pixel once.
  std::vector<Offset> outline;
  outline.reserve(ring.size());
  for (const Offset& p : ring) {
    if (outline.empty() || !(outline.back() == p)) outline.push_back(p);
  }
  while (outline.size() > 1 && outline.back() == outline.front()) outline.pop_back();
  return outline;
}

}  // namespace display
