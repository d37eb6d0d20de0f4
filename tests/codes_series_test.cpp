// The preferred number series: checked against the formula they come from, where
// the published values are known to differ from it, and their nesting.
#include <gtest/gtest.h>

#include <cmath>

#include "codes/series.h"
#include "codes_test_support.h"

namespace {

using codes::Decimal;

// 10^(i/n) rounded to `digits` significant digits, as a whole number (e.g. 470).
int formulaValue(int i, int n, int digits) {
  return static_cast<int>(std::lround(std::pow(10.0, digits - 1 + static_cast<double>(i) / n)));
}

TEST(Series, PublishedValuesDifferFromTheFormulaOnlyWhereKnown) {
  struct Case {
    const char* name;
    std::vector<int> differing;  // published values that the formula does not give
  };
  const Case cases[] = {
      {"E3", {47}},  // 10^(2/3) = 4.64
      {"E6", {33, 47}},
      {"E12", {27, 33, 39, 47, 82}},
      {"E24", {27, 30, 33, 36, 39, 43, 47, 82}},
      {"E48", {}},
      {"E96", {}},
      {"E192", {920}},
  };
  for (const Case& c : cases) {
    const codes::Series& series = codes::seriesNamed(c.name);
    const int n = static_cast<int>(series.values.size());
    const int digits = n >= 48 ? 3 : 2;
    std::vector<int> differing;
    for (int i = 0; i < n; ++i) {
      if (series.values[static_cast<std::size_t>(i)] != formulaValue(i, n, digits)) {
        differing.push_back(series.values[static_cast<std::size_t>(i)]);
      }
    }
    EXPECT_EQ(differing, c.differing) << c.name;
  }
}

TEST(Series, EachHoldsTheOneBefore) {
  const char* chains[][2] = {
      {"E3", "E6"}, {"E6", "E12"}, {"E12", "E24"}, {"E48", "E96"}, {"E96", "E192"}};
  for (const auto& [smaller, larger] : chains) {
    const codes::Series& big = codes::seriesNamed(larger);
    for (int v : codes::seriesNamed(smaller).values) {
      EXPECT_TRUE(codes::contains(big, Decimal::of(v)))
          << v << " of " << smaller << " in " << larger;
    }
  }
  for (const codes::Series& s : codes::allSeries()) {
    EXPECT_TRUE(std::is_sorted(s.values.begin(), s.values.end())) << s.name;
  }
}

TEST(Series, NamesTheSeriesThatHoldAValueInAnyDecade) {
  using Names = std::vector<std::string>;
  struct Case {
    Decimal value;
    Names series;
  };
  const Case cases[] = {
      {Decimal::of(47, -1), {"E3", "E6", "E12", "E24", "E192"}},
      {Decimal::of(4700), {"E3", "E6", "E12", "E24", "E192"}},
      {Decimal::of(47, -2), {"E3", "E6", "E12", "E24", "E192"}},
      {Decimal::of(1, 9), {"E3", "E6", "E12", "E24", "E48", "E96", "E192"}},
      {Decimal::of(475, 1), {"E96", "E192"}},
      {Decimal::of(487), {"E48", "E96", "E192"}},
      {Decimal::of(92, 1), {"E192"}},
      {Decimal::of(919), {}},
      {Decimal::of(48, 2), {}},
      {Decimal::of(4701), {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(codes::seriesHolding(c.value), c.series) << codes::toString(c.value);
}

TEST(Series, NeighboursCrossDecades) {
  struct Case {
    const char* series;
    Decimal value, below, above;
  };
  const Case cases[] = {
      {"E24", Decimal::of(48, 2), Decimal::of(47, 2), Decimal::of(51, 2)},
      {"E96", Decimal::of(48, 2), Decimal::of(475, 1), Decimal::of(487, 1)},
      {"E24", Decimal::of(95), Decimal::of(91), Decimal::of(100)},
      {"E24", Decimal::of(105, -2), Decimal::of(1), Decimal::of(11, -1)},
      {"E96", Decimal::of(99), Decimal::of(976, -1), Decimal::of(100)},
      {"E24", Decimal::of(47), Decimal::of(43), Decimal::of(51)},
  };
  for (const Case& c : cases) {
    const codes::Neighbours n = codes::neighbours(codes::seriesNamed(c.series), c.value);
    EXPECT_EQ(n.below, c.below) << c.series << " " << codes::toString(c.value);
    EXPECT_EQ(n.above, c.above) << c.series << " " << codes::toString(c.value);
  }
}

}  // namespace
