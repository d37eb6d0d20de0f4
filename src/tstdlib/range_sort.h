#pragma once
// The quicksort of the file list: the element in the middle of a range is the pivot,
// pending ranges wait on a stack of 100 entries, and the smaller part is sorted
// first, so the stack never holds more than log2(n) ranges. A range that needs more
// than 2 log2(n) levels of partitioning (names built to defeat the middle pivot) is
// heap-sorted instead, so no input makes the sort quadratic. Equal elements may
// change their order.
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <span>
#include <utility>

template <class T, class Less>
void sortRange(std::span<T> items, Less less) {
  if (items.size() < 2) return;
  struct Range {
    std::ptrdiff_t lo, hi;
    int depth;
  };
  constexpr std::size_t kStackEntries = 100;
  std::array<Range, kStackEntries> stack;
  std::size_t pending = 0;
  const int depthLimit = 2 * std::bit_width(items.size());
  const auto heapSort = [&](std::ptrdiff_t lo, std::ptrdiff_t hi) {
    const auto first = items.begin() + lo, last = items.begin() + hi + 1;
    std::make_heap(first, last, less);
    std::sort_heap(first, last, less);
  };
  stack[pending++] = Range{0, static_cast<std::ptrdiff_t>(items.size()) - 1, 0};
  while (pending > 0) {
    Range range = stack[--pending];
    while (range.lo < range.hi) {
      if (range.depth > depthLimit) {
        heapSort(range.lo, range.hi);
        break;
      }
      const T pivot = items[static_cast<std::size_t>(range.lo + (range.hi - range.lo) / 2)];
      std::ptrdiff_t i = range.lo, j = range.hi;
      while (i <= j) {
        while (less(items[static_cast<std::size_t>(i)], pivot)) ++i;
        while (less(pivot, items[static_cast<std::size_t>(j)])) --j;
        if (i <= j)
          std::swap(items[static_cast<std::size_t>(i++)], items[static_cast<std::size_t>(j--)]);
      }
      const Range left{range.lo, j, range.depth + 1}, right{i, range.hi, range.depth + 1};
      const bool leftSmaller = j - range.lo < range.hi - i;
      const Range& larger = leftSmaller ? right : left;
      if (pending == kStackEntries) {
        heapSort(larger.lo, larger.hi);  // cannot happen within log2(n) entries; kept safe
      } else {
        stack[pending++] = larger;
      }
      range = leftSmaller ? left : right;
    }
  }
}
