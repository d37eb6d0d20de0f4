#include "frontend/common/blink.h"

namespace frontend {
namespace {

constexpr long long kFramesPerSecond = 70;
constexpr long long kCursorFrames = 8;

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

}  // namespace frontend
