#include "ttools/text_screen.h"

#include <algorithm>

#include "display/display.h"
#include "display/machine_calls.h"
#include "pc/interface/text_page.h"

namespace {

constexpr std::uint8_t kEquipmentInterrupt = 0x11;
constexpr std::uint16_t kMonochromeBits = 0x30;  // equipment word bits 4-5: 80x25 mono
constexpr std::int32_t kTextWindowBytes = 0x8000;

std::int32_t cellOffset(std::int16_t column, std::int16_t row) {
  return pc::TextPage::offsetOf(0, row, column);
}

bool insideTextMemory(std::int32_t offset) {
  return offset >= 0 && offset < kTextWindowBytes;
}

bool onScreen(std::int32_t column, std::int32_t row) {
  return column >= 1 && column <= kScreenColumns && row >= 1 && row <= kScreenRows;
}

void storeCell(std::uint16_t segment, std::int32_t offset, TextCell cell) {
  display::pokeByte(segment, static_cast<std::uint16_t>(offset), cell.character);
  display::pokeByte(segment, static_cast<std::uint16_t>(offset + 1), cell.attribute);
}

TextCell loadCell(std::uint16_t segment, std::int32_t offset) {
  return TextCell{display::peekByte(segment, static_cast<std::uint16_t>(offset)),
                  display::peekByte(segment, static_cast<std::uint16_t>(offset + 1))};
}

}  // namespace

bool equipmentShowsMonochrome() {
  pc::Registers in, out;
  display::callInterrupt(kEquipmentInterrupt, in, out);
  return (out.ax & kMonochromeBits) == kMonochromeBits;
}

std::uint16_t textMemorySegment() {
  return equipmentShowsMonochrome() ? pc::kMonoTextSegment : pc::kColourTextSegment;
}

void videoWrite(std::int16_t column, std::int16_t row, const char* characters, std::int16_t count,
                std::int16_t attribute) {
  const std::uint16_t segment = textMemorySegment();
  const auto attributeByte = static_cast<std::uint8_t>(attribute);
  std::int32_t offset = cellOffset(column, row);
  for (std::int16_t i = 0; i < count && offset < kTextWindowBytes; ++i, offset += 2) {
    if (!insideTextMemory(offset)) continue;
    storeCell(segment, offset, TextCell{static_cast<std::uint8_t>(characters[i]), attributeByte});
  }
}

void writeAt(std::int16_t column, std::int16_t row, const std::string& text,
             std::int16_t attribute) {
  const auto count = static_cast<std::int16_t>(std::min<std::size_t>(text.size(), INT16_MAX));
  videoWrite(column, row, text.data(), count, attribute);
}

void writeClipped(std::int16_t column, std::int16_t row, const std::string& text,
                  std::int16_t attribute) {
  if (!onScreen(1, row)) return;
  const std::int32_t first = std::max<std::int32_t>(column, 1);
  const std::int32_t last =
      std::min<std::int32_t>(std::int32_t{column} + int(text.size()) - 1, kScreenColumns);
  if (first > last) return;
  const std::string visible = text.substr(static_cast<std::size_t>(first - column),
                                          static_cast<std::size_t>(last - first + 1));
  writeAt(static_cast<std::int16_t>(first), row, visible, attribute);
}

void videoCopyRect(std::int16_t column, std::int16_t row, std::int16_t width, std::int16_t height,
                   std::span<TextCell> buffer, std::int16_t direction) {
  const std::uint16_t segment = textMemorySegment();
  std::size_t next = 0;
  for (std::int16_t j = 0; j < height; ++j) {
    std::int32_t offset = cellOffset(column, static_cast<std::int16_t>(row + j));
    for (std::int16_t i = 0; i < width; ++i, ++next, offset += 2) {
      if (next >= buffer.size()) return;
      if (!insideTextMemory(offset)) continue;
      if (direction == kScreenToBuffer) {
        buffer[next] = loadCell(segment, offset);
      } else {
        storeCell(segment, offset, buffer[next]);
      }
    }
  }
}
