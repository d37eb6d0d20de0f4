#pragma once
// How a frontend's pump waits: from the time and what is going on, one decision of
// how long the device waits next and whether the pump goes back to the program. The
// pumps keep only their device's wait and the translation of its events.
#include <chrono>
#include <optional>

namespace frontend {

using WaitClock = std::chrono::steady_clock;

// What a pump was asked for: only a look at the input (a wait of zero), a wait until
// a deadline, or a wait until input comes (no deadline).
struct WaitLimit {
  bool onlyLooking = false;
  std::optional<WaitClock::time_point> deadline;
};

// The limit of a pump called at `now` to wait at most `maxWait` (nullopt: no limit).
WaitLimit waitLimit(WaitClock::time_point now, std::optional<std::chrono::milliseconds> maxWait);

// What is going on each time the pump is about to wait.
struct WaitSituation {
  WaitClock::time_point now{};
  bool inputArrived = false;   // the program has input it has not seen
  bool outputWaiting = false;  // the device has not taken all of the screen yet
  // The first bytes of a key came: its rest is waited for this long.
  std::optional<std::chrono::milliseconds> keyRest{};
  std::optional<std::chrono::milliseconds> scriptPause{};  // the key script's pause left
  std::optional<std::chrono::milliseconds> untilBlink{};   // the shown screen's next blink
  // The pump has looked at the device's input since it was called: a wait of zero
  // still reads what is there.
  bool lookedAtInput = false;
};

struct WaitDecision {
  bool returnNow = false;
  std::optional<std::chrono::milliseconds> wait;  // nullopt: until something comes

  // The wait as a poll takes it: milliseconds, -1 for no limit.
  int pollTimeout() const;
};

// Output that waits holds everything back, since the program goes on only once the
// device has its screen; then arrived input returns; the rest of a key is waited for
// whatever the deadline; else the wait ends at the deadline, the pause's end or the
// next blink, whichever comes first, and the pump returns once the deadline has passed
// and the input has been looked at.
WaitDecision decideWait(const WaitLimit& limit, const WaitSituation& situation);

}  // namespace frontend
