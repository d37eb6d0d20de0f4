#include "codes/series.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace codes {
namespace {

// IEC 60063:2015, Preferred number series for resistors and capacitors, table 1
// (E3 to E24) and table 2 (E48 to E192). E3 to E24 keep the values published long
// before the formula: eight E24 values (2.7, 3.0, 3.3, 3.6, 3.9, 4.3, 4.7 and 8.2)
// differ from 10^(i/24) rounded to two digits. E48 to E192 are that formula rounded
// to three digits, except E192's 9.20 (9.19 by the formula).
constexpr std::array<int, 3> kE3 = {10, 22, 47};
constexpr std::array<int, 6> kE6 = {10, 15, 22, 33, 47, 68};
constexpr std::array<int, 12> kE12 = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr std::array<int, 24> kE24 = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                      33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
constexpr std::array<int, 48> kE48 = {100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169,
                                      178, 187, 196, 205, 215, 226, 237, 249, 261, 274, 287, 301,
                                      316, 332, 348, 365, 383, 402, 422, 442, 464, 487, 511, 536,
                                      562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953};
constexpr std::array<int, 96> kE96 = {
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
    147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
    215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
    464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};
constexpr std::array<int, 192> kE192 = {
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120, 121, 123,
    124, 126, 127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152,
    154, 156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176, 178, 180, 182, 184, 187, 189,
    191, 193, 196, 198, 200, 203, 205, 208, 210, 213, 215, 218, 221, 223, 226, 229, 232, 234,
    237, 240, 243, 246, 249, 252, 255, 258, 261, 264, 267, 271, 274, 277, 280, 284, 287, 291,
    294, 298, 301, 305, 309, 312, 316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361,
    365, 370, 374, 379, 383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448,
    453, 459, 464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556,
    562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673, 681, 690,
    698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816, 825, 835, 845, 856,
    866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988};

const std::array<Series, 7> kSeries = {{{"E3", kE3},
                                        {"E6", kE6},
                                        {"E12", kE12},
                                        {"E24", kE24},
                                        {"E48", kE48},
                                        {"E96", kE96},
                                        {"E192", kE192}}};

// Digits of a series value (2 or 3).
int digitsOf(const Series& series) {
  return series.values.front() >= 100 ? 3 : 2;
}

// The value written as a series value times 10^exponent: 4.7 as 47 x 10^-1 for E24.
struct InDecade {
  Decimal mantissa;  // from 10 (100) up to, not including, 100 (1000)
  int exponent;
};
InDecade inDecade(const Series& series, const Decimal& value) {
  const int exponent = value.magnitude() - (digitsOf(series) - 1);
  return {value.scaled(-exponent), exponent};
}

}  // namespace

std::span<const Series> allSeries() {
  return kSeries;
}

const Series& seriesNamed(const std::string& name) {
  for (const Series& series : kSeries) {
    if (name == series.name) return series;
  }
  throw std::out_of_range("no series " + name);
}

bool contains(const Series& series, const Decimal& value) {
  if (value <= Decimal{}) return false;
  const InDecade d = inDecade(series, value);
  if (d.mantissa.exponent < 0) return false;
  const Decimal whole = d.mantissa;
  return std::any_of(series.values.begin(), series.values.end(),
                     [&](int v) { return Decimal::of(v) == whole; });
}

std::vector<std::string> seriesHolding(const Decimal& value) {
  std::vector<std::string> names;
  for (const Series& series : kSeries) {
    if (contains(series, value)) names.emplace_back(series.name);
  }
  return names;
}

Neighbours neighbours(const Series& series, const Decimal& value) {
  const InDecade d = inDecade(series, value);
  const auto first = series.values.begin();
  const auto last = series.values.end();
  const auto above = std::upper_bound(first, last, d.mantissa,
                                      [](const Decimal& m, int v) { return m < Decimal::of(v); });
  const auto notBelow = std::lower_bound(
      first, last, d.mantissa, [](int v, const Decimal& m) { return Decimal::of(v) < m; });
  const Decimal up = above == last ? Decimal::of(series.values.front(), d.exponent + 1)
                                   : Decimal::of(*above, d.exponent);
  const Decimal down = notBelow == first ? Decimal::of(series.values.back(), d.exponent - 1)
                                         : Decimal::of(*(notBelow - 1), d.exponent);
  return {down, up};
}

}  // namespace codes
