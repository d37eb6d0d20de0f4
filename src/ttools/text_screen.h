#pragma once
// Direct writes into the first page of text memory, and the copying of screen
// rectangles into a buffer and back. Positions are (column, row) from 1, 80 columns
// of 2-byte cells: cell (c, r) lies at offset (r - 1) * 160 + (c - 1) * 2, character
// byte first. Nothing here moves the cursor or scrolls.
#include <cstdint>
#include <span>
#include <string>

// One screen cell as it lies in text memory: character byte, then attribute byte
// (low nibble foreground, high nibble background).
struct TextCell {
  std::uint8_t character = 0;
  std::uint8_t attribute = 0;
  bool operator==(const TextCell&) const = default;
};
static_assert(sizeof(TextCell) == 2);

inline constexpr std::int16_t kScreenColumns = 80;
inline constexpr std::int16_t kScreenRows = 25;

// Whether the equipment word (interrupt 11h, asked anew on every call) reports an
// 80x25 monochrome display: bits 4 and 5 both set.
bool equipmentShowsMonochrome();
// B000h for a monochrome display, else B800h.
std::uint16_t textMemorySegment();

// Writes `count` characters with one attribute from (column, row) on. No clipping:
// a text past column 80 goes on in the next row; cells outside the 32 KB text
// memory window of the segment are left alone.
void videoWrite(std::int16_t column, std::int16_t row, const char* characters, std::int16_t count,
                std::int16_t attribute);
void writeAt(std::int16_t column, std::int16_t row, const std::string& text,
             std::int16_t attribute);
// Like writeAt, but only the characters that fall on the 80x25 screen are written.
void writeClipped(std::int16_t column, std::int16_t row, const std::string& text,
                  std::int16_t attribute);

enum : std::int16_t { kScreenToBuffer = 0, kBufferToScreen = 1 };
// Copies a width x height rectangle between the screen and `buffer`, row after row
// without gaps: direction 0 screen to buffer, any other value buffer to screen.
// Stops when the buffer is full.
void videoCopyRect(std::int16_t column, std::int16_t row, std::int16_t width, std::int16_t height,
                   std::span<TextCell> buffer, std::int16_t direction);
