// The file list's quicksort: sorted results, attributes that move with their texts,
// and no quadratic case: an adversary that decides the order of the elements only
// as the sort compares them (and so defeats any pivot rule) still costs n log n.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <random>

#include "tstdlib/file_list.h"
#include "tstdlib/range_sort.h"

namespace {

TEST(SortEntries, SortsByBytesAndMovesAttributes) {
  std::vector<std::string> texts = {"b.bat",
                                    "SUB",
                                    "..",
                                    "a.txt",
                                    "\x81"
                                    "ber",
                                    "Zeta",
                                    "a.txt"};
  std::vector<std::int16_t> attributes = {0x20, 0x10, 0x10, 0x21, 0x20, 0x10, 0x22};
  sortEntries(texts, attributes, 1, 7);
  EXPECT_EQ(texts, (std::vector<std::string>{"..", "SUB", "Zeta", "a.txt", "a.txt", "b.bat",
                                             "\x81"
                                             "ber"}))
      << "capital letters first, bytes from 128 last";
  EXPECT_EQ(attributes[0], 0x10);
  EXPECT_EQ(attributes[1], 0x10);
  EXPECT_EQ(attributes[5], 0x20);
  EXPECT_EQ(attributes[6], 0x20);
  EXPECT_EQ(attributes[3] + attributes[4], 0x21 + 0x22);
}

TEST(SortEntries, OnlyTheGivenRange) {
  std::vector<std::string> texts = {"z", "c", "b", "a"};
  std::vector<std::int16_t> attributes = {1, 2, 3, 4};
  sortEntries(texts, attributes, 2, 3);
  EXPECT_EQ(texts, (std::vector<std::string>{"z", "b", "c", "a"}));
  EXPECT_EQ(attributes, (std::vector<std::int16_t>{1, 3, 2, 4}));
}

// McIlroy's adversary: every element starts as "gas"; when two gas elements meet,
// one of them freezes to the next smallest value, chosen to hurt the sort most.
class Adversary {
 public:
  explicit Adversary(int n) : value_(static_cast<std::size_t>(n), kGas) {}
  bool less(int x, int y) {
    ++comparisons;
    if (value_[at(x)] == kGas && value_[at(y)] == kGas) freeze(x == candidate_ ? x : y);
    if (value_[at(x)] == kGas) candidate_ = x;
    if (value_[at(y)] == kGas) candidate_ = y;
    return value_[at(x)] < value_[at(y)];
  }
  int value(int x) const { return value_[at(x)]; }
  long comparisons = 0;

 private:
  static constexpr int kGas = INT32_MAX;
  static std::size_t at(int x) { return static_cast<std::size_t>(x); }
  void freeze(int x) { value_[at(x)] = solid_++; }
  std::vector<int> value_;
  int solid_ = 0;
  int candidate_ = 0;
};

TEST(SortRange, AnAdversaryCannotMakeItQuadratic) {
  for (const int n : {1000, 32000}) {
    Adversary adversary(n);
    std::vector<int> items(static_cast<std::size_t>(n));
    std::iota(items.begin(), items.end(), 0);
    sortRange(std::span<int>(items), [&](int x, int y) { return adversary.less(x, y); });
    for (std::size_t i = 1; i < items.size(); ++i) {
      ASSERT_LE(adversary.value(items[i - 1]), adversary.value(items[i])) << "n = " << n;
    }
    const double nLogN = n * std::log2(double(n));
    EXPECT_LT(double(adversary.comparisons), 8 * nLogN)
        << "n = " << n << ": a plain middle-pivot quicksort needs about n * n / 4";
  }
}

TEST(SortRange, SortedReversedEqualAndRandomInputs) {
  std::mt19937 random(7);
  std::vector<std::vector<int>> inputs(4);
  for (int i = 0; i < 5000; ++i) {
    inputs[0].push_back(i);
    inputs[1].push_back(5000 - i);
    inputs[2].push_back(42);
    inputs[3].push_back(static_cast<int>(random() % 100));
  }
  for (std::vector<int>& input : inputs) {
    std::vector<int> expected = input;
    std::sort(expected.begin(), expected.end());
    sortRange(std::span<int>(input), std::less<int>());
    EXPECT_EQ(input, expected);
  }
}

}  // namespace
