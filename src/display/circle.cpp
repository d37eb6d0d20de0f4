// Circles, ellipses and their arcs. The outline comes from ellipseOutline; an arc is
// the run of outline pixels from the one nearest its start point counter-clockwise to
// the one nearest its end point, so lines drawn to an arc's ends meet its pixels.
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

#include "display/canvas.h"
#include "display/display.h"
#include "display/ellipse.h"
#include "display/raster.h"
#include "pc/interface/failure.h"

namespace display {
namespace {

// Two pi as the program's single-precision pi makes it (2 * 3.1415929794).
constexpr float kTwoPi = 2 * 3.1415929794f;

struct ArcEnd {
  double angle;  // 0 .. 2 pi
  bool radius;   // a negative angle also draws the radius to this end
};

ArcEnd arcEnd(float angle) {
  if (!(std::fabs(angle) <= kTwoPi)) throw pc::Failure(pc::kIllegalFunctionCall);
  return {std::fabs(static_cast<double>(angle)), angle < 0};
}

struct Radii {
  double x, y;
};

// Aspect is height / width: above 1 the radius is the vertical one.
Radii radiiFor(int radius, float aspect) {
  if (!(aspect >= 0) || std::isinf(aspect)) throw pc::Failure(pc::kIllegalFunctionCall);
  if (aspect > 1) return {radius / static_cast<double>(aspect), static_cast<double>(radius)};
  return {static_cast<double>(radius), radius * static_cast<double>(aspect)};
}

// Index of the outline pixel nearest to the curve's point at parametric angle a.
std::size_t nearestIndex(const std::vector<Offset>& outline, Radii r, double a) {
  const double px = r.x * std::cos(a), py = r.y * std::sin(a);
  std::size_t best = 0;
  double bestDistance = std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const double dx = outline[i].x - px, dy = outline[i].y - py;
    const double distance = dx * dx + dy * dy;
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
    }
  }
  return best;
}

// How many outline pixels, counted from `first`, the arc from start to end covers.
std::size_t arcLength(std::size_t outlineSize, std::size_t first, std::size_t last, double span) {
  const double full = 2 * std::numbers::pi - 1e-6;
  if (span >= full) return outlineSize;
  const std::size_t count = (last + outlineSize - first) % outlineSize + 1;
  // An arc of more than half the circle whose ends fall on one pixel is all of it.
  if (count == 1 && span > std::numbers::pi) return outlineSize;
  return count;
}

}  // namespace

void drawCircle(int x, int y, int radius, int colour, std::optional<float> start,
                std::optional<float> end, std::optional<float> aspect) {
  const PlaneView plane = canvas::graphicsPlane();
  const std::uint8_t c = canvas::paletteIndex(colour);
  const std::int64_t cx = canvas::screenX(x), cy = canvas::screenY(y);
  if (radius < 0 || radius > 32767) throw pc::Failure(pc::kIllegalFunctionCall);
  const ArcEnd from = arcEnd(start.value_or(0.0f));
  const ArcEnd to = arcEnd(end.value_or(kTwoPi));
  const Radii r = radiiFor(radius, aspect.value_or(1.0f));

  const std::vector<Offset> outline = ellipseOutline(r.x, r.y);
  const std::size_t first = nearestIndex(outline, r, from.angle);
  const std::size_t last = nearestIndex(outline, r, to.angle);
  double span = to.angle - from.angle;
  if (span < 0) span += 2 * std::numbers::pi;
  const std::size_t count = arcLength(outline.size(), first, last, span);
  for (std::size_t k = 0; k < count; ++k) {
    const Offset& p = outline[(first + k) % outline.size()];
    const std::int64_t px = cx + p.x, py = cy - p.y;
    if (plane.clip.contains(px, py)) plane.at(static_cast<int>(px), static_cast<int>(py)) = c;
  }
  if (from.radius) rasterLine(plane, cx, cy, cx + outline[first].x, cy - outline[first].y, c);
  if (to.radius) rasterLine(plane, cx, cy, cx + outline[last].x, cy - outline[last].y, c);
  canvas::finishDrawing(pc::Point{x, y});
}

}  // namespace display
