#include "frontend/common/blink.h"

namespace frontend {
namespace {

constexpr long long kFramesPerSecond = 70;
constexpr long long kCursorFrames = 8;

bool anyBlinkingCharacter(const pc::Machine& m) {
  const pc::TextPageView page = m.shownTextPage();
  for (int row = 1; row <= m.vga.mode->textRows; ++row) {
    for (int column = 1; column <= m.vga.mode->textColumns; ++column) {
      if ((page.attribute(row, column) & 0x80) != 0) return true;
    }
  }
  return false;
}

}  // namespace

BlinkPhases blinkPhasesAt(std::chrono::milliseconds sinceStart) {
  const long long frame = sinceStart.count() * kFramesPerSecond / 1000;
  const long long nextChangeFrame = (frame / kCursorFrames + 1) * kCursorFrames;
  // The first millisecond of that frame, rounded up.
  const long long nextChangeMs = (nextChangeFrame * 1000 + kFramesPerSecond - 1) / kFramesPerSecond;
  BlinkPhases phases;
  phases.cursorOn = (frame / kCursorFrames) % 2 == 0;
  phases.charactersOn = (frame / (2 * kCursorFrames)) % 2 == 0;
  phases.untilChange = std::chrono::milliseconds(nextChangeMs - sinceStart.count());
  return phases;
}

bool showsBlinking(const pc::Machine& m) {
  if (!m.vga.isText()) return false;
  const pc::TextCursor& cursor = m.vga.cursor;
  return (cursor.visible && cursor.startLine <= cursor.stopLine) || anyBlinkingCharacter(m);
}

std::optional<std::chrono::milliseconds> nextBlinkIn(const pc::Machine& machine,
                                                     std::chrono::milliseconds sinceStart) {
  if (!showsBlinking(machine)) return std::nullopt;
  return blinkPhasesAt(sinceStart).untilChange;
}

ShownFrame frameWanted(const pc::Machine& machine, std::chrono::milliseconds sinceStart) {
  ShownFrame wanted{machine.generation(), {}};
  if (showsBlinking(machine)) wanted.phases = blinkPhasesAt(sinceStart);
  return wanted;
}

}  // namespace frontend
