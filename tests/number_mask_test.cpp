#include <gtest/gtest.h>

#include "display/display.h"

namespace {

struct MaskCase {
  float value;
  const char* mask;
  const char* expected;
};

void PrintTo(const MaskCase& c, std::ostream* os) {
  *os << c.value << " with " << c.mask;
}

class NumberMask : public testing::TestWithParam<MaskCase> {};

TEST_P(NumberMask, FormatsRightAlignedWithRounding) {
  const MaskCase& c = GetParam();
  EXPECT_EQ(display::formatWithMask(c.value, c.mask), c.expected)
      << "value " << c.value << " mask \"" << c.mask << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberMask,
    testing::Values(
        // Every mask the screens use.
        MaskCase{0.0f, "#", "0"}, MaskCase{9.0f, "#", "9"}, MaskCase{5.0f, "##", " 5"},
        MaskCase{20.0f, "##", "20"}, MaskCase{100.0f, "###", "100"},
        MaskCase{10000.0f, "#####", "10000"}, MaskCase{1.0f, "#####", "    1"},
        MaskCase{0.5f, "#.#", "0.5"}, MaskCase{0.2f, "#.#", "0.2"}, MaskCase{1.0f, "#.#", "1.0"},
        MaskCase{33.0f, "##.#", "33.0"},
        // The resistance line: 0 before the point, two decimals, blanks in front.
        MaskCase{4.7f, "####.##", "   4.70"}, MaskCase{0.1f, "####.##", "   0.10"},
        MaskCase{0.0f, "####.##", "   0.00"}, MaskCase{999.0f, "####.##", " 999.00"},
        MaskCase{9.9f, "####.##", "   9.90"}, MaskCase{1234.5f, "####.##", "1234.50"},
        // Rounding: half away from zero on the exact value, carry into the integer part.
        MaskCase{0.125f, "#.##", "0.13"}, MaskCase{2.5f, "#", "3"},
        MaskCase{0.994999f, "#.##", "0.99"}, MaskCase{9.96f, "#.#", "%10.0"},
        MaskCase{0.04f, "#.#", "0.0"},
        // The minus sign takes a position; too wide a number gets a "%" in front.
        MaskCase{-5.0f, "##", "-5"}, MaskCase{-1.5f, "####.##", "  -1.50"},
        MaskCase{-15.0f, "##", "%-15"}, MaskCase{100.0f, "##", "%100"},
        MaskCase{-33.0f, "####", " -33"}, MaskCase{12345.0f, "####.##", "%12345.00"}));

}  // namespace
