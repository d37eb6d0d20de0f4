// Modes, pages, colours, cursor, text output, palette and the keyboard and clock
// operations of the display layer.
#include "display/display.h"

#include <array>
#include <bit>
#include <cstring>
#include <utility>

#include "display/bound_machine.h"
#include "pc/interface/failure.h"

namespace display {
namespace {

// Not owned: the bound machine must outlive every call made through machine().
pc::Machine* boundMachine = nullptr;
std::optional<char> pendingScanCode;  // second half of a special key read by readCharWait

[[noreturn]] void illegalCall() {
  throw pc::Failure(pc::kIllegalFunctionCall);
}

// Goes through machine(), so every helper built on it throws std::logic_error while nothing is
// bound.
pc::Vga& vga() {
  return machine().vga;
}

// Packs the text colour into one attribute byte: foreground in bits 0 to 3, background in bits 4
// to 6, blink in bit 7. Foreground 20 on background 9 gives 4, 10h and 80h, so 94h; the background
// loses its fourth bit and becomes 1.
std::uint8_t textAttribute() {
  const pc::TextColour& c = vga().colour;
  const auto blink = static_cast<std::uint8_t>(c.foreground >= 16 ? 0x80 : 0);
  return static_cast<std::uint8_t>((c.foreground & 0x0F) | ((c.background & 0x07) << 4) | blink);
}

int textRows() {
  return vga().mode->textRows;
}
int textColumns() {
  return vga().mode->textColumns;
}

// Writes to the active page, which need not be the visible one. Row and column count from 1 and
// are not checked here, so callers keep them in range.
void putTextCell(int row, int column, std::uint8_t ch, std::uint8_t attribute) {
  const pc::TextPage page = machine().activeTextPage();
  page.setCharacter(row, column, ch);
  page.setAttribute(row, column, attribute);
}

// For each glyph row byte, the eight pixels it sets as bytes of FFh (leftmost pixel
// first in memory), so that a whole glyph row is written in one store.
constexpr std::array<std::uint64_t, 256> kGlyphRowMasks = [] {
  std::array<std::uint64_t, 256> masks{};
  for (unsigned bits = 0; bits < 256; ++bits) {
    for (unsigned x = 0; x < 8; ++x) {
      if ((bits & (0x80u >> x)) == 0) continue;
      // The mask is stored with memcpy, so the leftmost pixel must land in the first byte in
      // memory: the lowest byte on a little-endian host, the highest on a big-endian one.
      const unsigned byte = std::endian::native == std::endian::little ? x : 7 - x;
      masks[bits] |= std::uint64_t{0xFF} << (8 * byte);
    }
  }
  return masks;
}();

// A cell of text in a graphics mode: the glyph in the text colour on entry 0.
void putGraphicsCell(int row, int column, std::uint8_t ch) {
  pc::Machine& m = machine();
  const pc::Font& font = m.font();
  const int width = m.vga.width(), height = m.vga.height();
  const int x0 = (column - 1) * pc::Font::kWidth;
  // The cell height follows from the mode: 480 lines with 30 text rows give 16 lines a cell.
  const int cellHeight = height / textRows();
  const int y0 = (row - 1) * cellHeight;
  const std::uint8_t colour = static_cast<std::uint8_t>(m.vga.colour.foreground & 0x0F);
  // Repeats the colour in all eight bytes, so colour 5 becomes 05 05 ... 05; the AND with the
  // glyph mask then leaves 5 on set pixels and 0 elsewhere.
  const std::uint64_t colourBytes = colour * 0x0101010101010101u;
  static_assert(pc::Font::kWidth == 8);
  for (int y = 0; y < cellHeight && y0 + y < height; ++y) {
    // Lines of the cell below the glyph's height are still written, as entry 0, so nothing of the
    // previous content stays.
    const std::uint8_t bits = y < pc::Font::kHeight ? font.glyphRow(ch, y) : 0;
    std::uint8_t* pixels = &m.vga.pixel(x0, y0 + y);
    // The eight-byte store is used only when the cell fits the line; otherwise it would run into
    // the next line's pixels, and the loop below stops at the right edge.
    if (x0 + pc::Font::kWidth <= width) {
      const std::uint64_t glyphRow = kGlyphRowMasks[bits] & colourBytes;
      std::memcpy(pixels, &glyphRow, sizeof glyphRow);
      continue;
    }
    for (int x = 0; x < width - x0; ++x) pixels[x] = (bits & (0x80 >> x)) != 0 ? colour : 0;
  }
  // Keeps the character codes beside the pixels, row by row from 0: with 80 columns, row 2 column
  // 3 is index 82. scrollUp and clearScreen must keep this array in step with the plane.
  m.vga.graphicsText[static_cast<std::size_t>((row - 1) * textColumns() + (column - 1))] = ch;
}

// Moves the whole screen up one text row and blanks the last one; the cursor is left to newLine.
void scrollUp() {
  pc::Machine& m = machine();
  if (m.vga.isText()) {
    const std::uint16_t segment = m.textSegment();
    const auto base = static_cast<std::uint16_t>(pc::TextPage::offsetOf(m.vga.activePage, 1, 1));
    const int rowBytes = textColumns() * 2;
    // Source and target overlap, so bytes are copied in ascending order: each one is read before
    // the copy reaches its address. The last row has no row below it and is blanked separately.
    for (int offset = 0; offset < (textRows() - 1) * rowBytes; ++offset) {
      const auto to = static_cast<std::uint16_t>(base + offset);
      m.memory.write8(segment, to,
                      m.memory.read8(segment, static_cast<std::uint16_t>(to + rowBytes)));
    }
    for (int column = 1; column <= textColumns(); ++column) {
      putTextCell(textRows(), column, ' ', textAttribute());
    }
    return;
  }
  const int cellHeight = m.vga.height() / textRows();
  const auto rowPixels =
      static_cast<std::size_t>(m.vga.width()) * static_cast<std::size_t>(cellHeight);
  std::copy(m.vga.plane.begin() + static_cast<std::ptrdiff_t>(rowPixels), m.vga.plane.end(),
            m.vga.plane.begin());
  std::fill(m.vga.plane.end() - static_cast<std::ptrdiff_t>(rowPixels), m.vga.plane.end(), 0);
  const auto columns = static_cast<std::size_t>(textColumns());
  std::copy(m.vga.graphicsText.begin() + static_cast<std::ptrdiff_t>(columns),
            m.vga.graphicsText.end(), m.vga.graphicsText.begin());
  std::fill(m.vga.graphicsText.end() - static_cast<std::ptrdiff_t>(columns),
            m.vga.graphicsText.end(), 0);
}

// Moves to column 1 of the next row. On the last row the cursor stays there and the contents
// scroll instead, so the row never passes textRows().
void newLine() {
  pc::TextCursor& cursor = vga().cursor;
  cursor.column = 1;
  if (cursor.row >= textRows()) {
    cursor.row = static_cast<std::int16_t>(textRows());
    scrollUp();
  } else {
    ++cursor.row;
  }
}

}  // namespace

// Also drops a half-read special key, which would otherwise be delivered as input on the newly
// bound machine.
void bindMachine(pc::Machine& m) {
  boundMachine = &m;
  pendingScanCode.reset();
}

pc::Machine& machine() {
  if (boundMachine == nullptr) throw std::logic_error("display layer used before bindMachine");
  return *boundMachine;
}

void enterMode(std::int16_t mode, std::optional<std::int16_t> /*colourSwitch*/,
               std::optional<std::int16_t> activePage, std::optional<std::int16_t> shownPage) {
  pc::Machine& m = machine();
  const bool sameMode = m.vga.mode->number == mode;
  if (sameMode && !activePage && !shownPage) return;
  int active = activePage.value_or(sameMode ? m.vga.activePage : 0);
  // An explicit shown page wins, then the given active page, then the page already visible in the
  // same mode, else 0. In the same mode, active page 2 alone shows page 2 too, while shown page 1
  // alone leaves the active page as it was.
  int shown = shownPage.value_or(activePage ? active : (sameMode ? m.vga.visiblePage : 0));
  if (sameMode) {
    // Same mode, other pages: only the page selection changes, nothing is cleared.
    const int pages = m.vga.isText() ? m.vga.adapter.textPages : 1;
    if (active < 0 || active >= pages || shown < 0 || shown >= pages) illegalCall();
    m.vga.activePage = active;
    m.vga.visiblePage = shown;
    m.vga.touch();
    return;
  }
  m.setMode(mode, active, shown);
}

// Only checks the request and changes no state; a row count equal to the current mode's is
// accepted besides 25.
void setTextSize(std::int16_t columns, std::int16_t rows) {
  if (columns != 80 || (rows != 25 && rows != textRows())) illegalCall();
}

void setFunctionKeyLine(bool on) {
  vga().functionKeyLine = on;
}

// Reports the adapter's text pages even while a graphics mode is active, where enterMode accepts
// page 0 only.
int textPageCount() {
  return vga().adapter.textPages;
}

void setTextColour(std::optional<std::int16_t> foreground, std::optional<std::int16_t> background,
                   std::optional<std::int16_t> border) {
  pc::Vga& v = vga();
  // Text foregrounds 16 to 31 are colours 0 to 15 with blink, which graphics modes do not take.
  // All three values are checked before any is stored, so a failing call changes nothing; absent
  // ones keep their setting.
  const int maxForeground = v.isText() ? 31 : 15;
  if (foreground && (*foreground < 0 || *foreground > maxForeground)) illegalCall();
  if (background && (*background < 0 || *background > 15)) illegalCall();
  if (border && (*border < 0 || *border > 15)) illegalCall();
  if (foreground) v.colour.foreground = static_cast<std::uint8_t>(*foreground);
  if (background) v.colour.background = static_cast<std::uint8_t>(*background);
  if (border) v.colour.border = static_cast<std::uint8_t>(*border);
  v.touch();
}

void clearScreen() {
  pc::Machine& m = machine();
  if (m.vga.isText()) {
    for (int row = 1; row <= textRows(); ++row) {
      for (int column = 1; column <= textColumns(); ++column) {
        putTextCell(row, column, ' ', textAttribute());
      }
    }
  } else {
    std::fill(m.vga.plane.begin(), m.vga.plane.end(), 0);
    std::fill(m.vga.graphicsText.begin(), m.vga.graphicsText.end(), 0);
  }
  m.vga.cursor.row = 1;
  m.vga.cursor.column = 1;
  m.vga.touch();
}

// Accepts only real cells, although writeText itself may leave the column one past the last.
void placeCursor(std::int16_t row, std::int16_t column) {
  if (row < 1 || row > textRows() || column < 1 || column > textColumns()) illegalCall();
  vga().cursor.row = row;
  vga().cursor.column = column;
  vga().touch();
}

void setCursorVisible(bool visible) {
  vga().cursor.visible = visible;
  vga().touch();
}

// Each line number must fit 0 to 31; a start below the stop is not required.
void setCursorShape(std::int16_t startLine, std::int16_t stopLine) {
  if (startLine < 0 || startLine > 31 || stopLine < 0 || stopLine > 31) illegalCall();
  vga().cursor.startLine = static_cast<std::uint8_t>(startLine);
  vga().cursor.stopLine = static_cast<std::uint8_t>(stopLine);
  vga().touch();
}

void writeText(std::string_view text, LineEnd lineEnd) {
  pc::Vga& v = vga();
  for (char c : text) {
    // After 80 characters on an 80-column row the column rests at 81. A line end then moves down
    // just one row, and a full last row does not scroll until more text comes.
    if (v.cursor.column > textColumns()) newLine();  // the wrap waits for the next character
    const auto ch = static_cast<std::uint8_t>(c);
    if (v.isText()) {
      putTextCell(v.cursor.row, v.cursor.column, ch, textAttribute());
    } else {
      putGraphicsCell(v.cursor.row, v.cursor.column, ch);
    }
    ++v.cursor.column;
  }
  if (lineEnd == LineEnd::yes) newLine();
  v.touch();
}

// A number too wide for its mask comes back longer than the mask: 123 with "##" writes "%123",
// four cells.
void writeNumber(float value, std::string_view mask, LineEnd lineEnd) {
  writeText(formatWithMask(value, mask), lineEnd);
}

void loadPalette(std::span<const std::int32_t> colours, std::size_t first) {
  // The first test keeps the unsigned subtraction from wrapping. With 17 colours, first may be 0
  // or 1; 2 leaves 15 and fails.
  if (first > colours.size() || colours.size() - first < 16) illegalCall();
  std::array<pc::PackedColour, 16> palette{};
  for (std::size_t i = 0; i < 16; ++i) {
    const std::int32_t c = colours[first + i];
    if (c < 0 || (c & ~0x3F3F3F) != 0) illegalCall();  // each level is 6 bits
    palette[i] = static_cast<pc::PackedColour>(c);
  }
  // Stored only once all 16 values have passed, so a bad colour leaves the old palette whole.
  vga().palette = palette;
  vga().touch();
}

std::string readKeyNoWait() {
  pendingScanCode.reset();  // a whole-key read ends a half-read special key
  pc::Machine& m = machine();
  // Pumps with a zero timeout, and only when no key is queued, so a program polling in a loop
  // still lets new input in.
  if (m.keyboard.empty()) m.pump(std::chrono::milliseconds(0));
  return m.keyboard.pop();
}

namespace {

// A pump may end without a key, for instance on a mouse change, hence the loop. The result is
// never taken from an empty queue. It leaves pendingScanCode to its callers.
std::string nextKeyBlocking() {
  pc::Machine& m = machine();
  while (m.keyboard.empty()) m.pump(std::nullopt);
  return m.keyboard.pop();
}

}  // namespace

std::string readKeyWait() {
  pendingScanCode.reset();
  return nextKeyBlocking();
}

char readCharWait() {
  // A special key takes two calls: for character 0 plus 59, the first returns 0 and stores 59, the
  // second returns 59 and clears it without touching the queue.
  if (pendingScanCode) return *std::exchange(pendingScanCode, std::nullopt);
  const std::string key = nextKeyBlocking();
  if (key.size() == 2) pendingScanCode = key[1];
  return key[0];
}

// The key that ends the wait stays queued for the next read. The remaining time is worked out
// again on each pass, since a pump can return early without a key.
void waitSecondsOrKey(std::int16_t seconds) {
  if (seconds < 0) illegalCall();
  pc::Machine& m = machine();
  const auto deadline = m.clock.now() + std::chrono::seconds(seconds);
  while (m.keyboard.empty() && m.clock.now() < deadline) {
    m.pump(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - m.clock.now()));
  }
}

// Leaves by exception, so the stack unwinds up to the handler; a catch-all on the way must pass it
// on.
void endProgram(std::string reason) {
  throw pc::ProgramEnd(0, std::move(reason));
}

}  // namespace display
