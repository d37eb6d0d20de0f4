#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "display/display.h"

namespace display {
namespace {

struct MaskShape {
  int width = 0;
  int digitsBefore = 0;
  int digitsAfter = 0;
  bool hasPoint = false;
};

MaskShape shapeOf(std::string_view mask) {
  MaskShape shape;
  shape.width = static_cast<int>(mask.size());
  for (char c : mask) {
    if (c == '.') {
      shape.hasPoint = true;
    } else if (c == '#') {
      (shape.hasPoint ? shape.digitsAfter : shape.digitsBefore) += 1;
    }
  }
  return shape;
}

}  // namespace

// Rounds half away from zero on the exact value of the float: a float times a small
// power of ten is exact in long double, so ties are real ties.
std::string formatWithMask(float value, std::string_view mask) {
  const MaskShape shape = shapeOf(mask);
  long double scaled = static_cast<long double>(value);
  for (int i = 0; i < shape.digitsAfter; ++i) scaled *= 10;
  const long double rounded = std::round(scaled);
  const bool negative = rounded < 0;
  if (!std::isfinite(rounded)) return "%" + std::to_string(value);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.0Lf", std::fabs(rounded));
  std::string digits = buffer;
  if (static_cast<int>(digits.size()) <= shape.digitsAfter) {
    digits.insert(0, static_cast<std::size_t>(shape.digitsAfter + 1) - digits.size(), '0');
  }
  std::string text = digits.substr(0, digits.size() - static_cast<std::size_t>(shape.digitsAfter));
  if (shape.digitsBefore == 0 && text == "0") text.clear();  // ".##" has no place for the 0
  if (shape.hasPoint) {
    text += '.';
    text += digits.substr(digits.size() - static_cast<std::size_t>(shape.digitsAfter));
  }
  if (negative) text.insert(0, 1, '-');
  if (static_cast<int>(text.size()) > shape.width) return "%" + text;
  return std::string(static_cast<std::size_t>(shape.width) - text.size(), ' ') + text;
}

}  // namespace display
