#include "frontend/common/wait_decision.h"

#include <algorithm>
#include <climits>

namespace frontend {
namespace {

using std::chrono::milliseconds;

std::optional<milliseconds> nearer(std::optional<milliseconds> a, std::optional<milliseconds> b) {
  if (!a) return b;
  if (!b) return a;
  return std::min(*a, *b);
}

}  // namespace

WaitLimit waitLimit(WaitClock::time_point now, std::optional<milliseconds> maxWait) {
  if (!maxWait) return {};
  return {maxWait->count() == 0, now + *maxWait};
}

int WaitDecision::pollTimeout() const {
  if (!wait) return -1;
  return static_cast<int>(std::clamp<milliseconds::rep>(wait->count(), 0, INT_MAX));
}

WaitDecision decideWait(const WaitLimit& limit, const WaitSituation& situation) {
  if (situation.outputWaiting) return {false, std::nullopt};
  if (situation.inputArrived) return {true, std::nullopt};
  // The rest of a key comes at once or never.
  if (situation.keyRest) return {false, situation.keyRest};
  std::optional<milliseconds> wait;
  if (limit.deadline) {
    const milliseconds left = std::chrono::ceil<milliseconds>(*limit.deadline - situation.now);
    if (left.count() <= 0 && situation.lookedAtInput) return {true, std::nullopt};
    wait = std::max(left, milliseconds(0));
  }
  return {false, nearer(nearer(wait, situation.scriptPause), situation.untilBlink)};
}

}  // namespace frontend
