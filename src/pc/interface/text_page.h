#pragma once
// One page of text memory seen as cells: the only place that knows where the cell
// at (row, column) lies. Page n starts 4096 bytes after page n - 1 in the text
// segment (B000h monochrome, B800h colour); a row is 80 cells of two bytes, the
// character byte first, so cell (r, c) of page 0 is at (r - 1) * 160 + (c - 1) * 2.
#include <cstdint>
#include <type_traits>

namespace pc {

inline constexpr std::uint16_t kMonoTextSegment = 0xB000;
inline constexpr std::uint16_t kColourTextSegment = 0xB800;
inline constexpr std::uint32_t kTextPageBytes = 4096;  // page n starts 4096 bytes after page n-1
inline constexpr std::uint32_t kTextRowBytes = 160;    // 80 cells of character byte + attribute
inline constexpr int kTextColumns = 80;

class Memory;  // the machine's; a view works on it, the cell address needs none

// MemoryType is Memory for a page that is written, const Memory for one that is read.
template <class MemoryType>
class BasicTextPage {
 public:
  BasicTextPage(MemoryType& memory, std::uint16_t segment, int page)
      : memory_(&memory), segment_(segment), page_(page) {}

  // Offset in the segment of the cell at (row, column), both from 1. Past the last
  // column the count goes on in the next row, as a text written there does.
  static std::int32_t offsetOf(int page, int row, int column) {
    return page * static_cast<std::int32_t>(kTextPageBytes) +
           (row - 1) * static_cast<std::int32_t>(kTextRowBytes) + (column - 1) * 2;
  }
  std::int32_t offsetOf(int row, int column) const { return offsetOf(page_, row, column); }

  std::uint16_t segment() const { return segment_; }
  std::uint8_t character(int row, int column) const { return read(offsetOf(row, column)); }
  std::uint8_t attribute(int row, int column) const { return read(offsetOf(row, column) + 1); }

  void setCharacter(int row, int column, std::uint8_t value) const
      requires(!std::is_const_v<MemoryType>) {
    memory_->write8(segment_, static_cast<std::uint16_t>(offsetOf(row, column)), value);
  }
  void setAttribute(int row, int column, std::uint8_t value) const
      requires(!std::is_const_v<MemoryType>) {
    memory_->write8(segment_, static_cast<std::uint16_t>(offsetOf(row, column) + 1), value);
  }

 private:
  std::uint8_t read(std::int32_t offset) const {
    return memory_->read8(segment_, static_cast<std::uint16_t>(offset));
  }

  MemoryType* memory_;
  std::uint16_t segment_;
  int page_;
};

using TextPage = BasicTextPage<Memory>;
using TextPageView = BasicTextPage<const Memory>;

}  // namespace pc
