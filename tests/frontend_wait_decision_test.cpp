// The pumps' one wait decision: how long the device waits and when the pump returns,
// from the limit the program asked for, the time passed since, and what is going on.
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "frontend/common/wait_decision.h"

namespace {

using frontend::WaitClock;
using frontend::WaitDecision;
using std::nullopt;
using std::chrono::microseconds;
using std::chrono::milliseconds;

constexpr WaitDecision kReturn{true, nullopt};
constexpr WaitDecision waitFor(int ms) {
  return {false, milliseconds(ms)};
}
constexpr WaitDecision kWaitForAnything{false, nullopt};

TEST(WaitDecision, OneRowPerSituation) {
  struct Case {
    const char* name;
    std::optional<milliseconds> maxWait;  // as the program asked the pump
    microseconds passed;                  // since the pump was called
    bool inputArrived, outputWaiting;
    std::optional<milliseconds> keyRest, scriptPause, untilBlink;
    bool lookedAtInput;
    WaitDecision expected;
  };
  const milliseconds ms100{100}, ms250{250}, ms40{40};
  const Case cases[] = {
      {"no limit, nothing going on",
       nullopt,
       {},
       false,
       false,
       nullopt,
       nullopt,
       nullopt,
       false,
       kWaitForAnything},
      {"no limit, a scripted pause",
       nullopt,
       {},
       false,
       false,
       nullopt,
       ms250,
       nullopt,
       false,
       waitFor(250)},
      {"no limit, a blinking screen",
       nullopt,
       {},
       false,
       false,
       nullopt,
       nullopt,
       ms40,
       false,
       waitFor(40)},
      {"the pause or the blink, the nearer",
       nullopt,
       {},
       false,
       false,
       nullopt,
       ms250,
       ms40,
       true,
       waitFor(40)},
      {"no limit, after a look", nullopt, milliseconds(9000), false, false, nullopt, nullopt,
       nullopt, true, kWaitForAnything},
      {"until the deadline", milliseconds(500), milliseconds(200), false, false, nullopt, nullopt,
       nullopt, true, waitFor(300)},
      {"the deadline rounded up to a millisecond", milliseconds(500), microseconds(498'500), false,
       false, nullopt, nullopt, nullopt, true, waitFor(2)},
      {"the deadline before the pause", milliseconds(500), milliseconds(400), false, false, nullopt,
       ms250, nullopt, true, waitFor(100)},
      {"the pause before the deadline",
       milliseconds(500),
       {},
       false,
       false,
       nullopt,
       ms250,
       nullopt,
       false,
       waitFor(250)},
      {"the blink before the deadline",
       milliseconds(500),
       {},
       false,
       false,
       nullopt,
       nullopt,
       ms40,
       false,
       waitFor(40)},
      {"the deadline passed before a look: one look", milliseconds(5), milliseconds(30), false,
       false, nullopt, ms250, ms40, false, waitFor(0)},
      {"the deadline passed after a look", milliseconds(5), milliseconds(30), false, false, nullopt,
       ms250, ms40, true, kReturn},
      {"the deadline reached just now after a look", milliseconds(500), milliseconds(500), false,
       false, nullopt, nullopt, nullopt, true, kReturn},
      {"only looking: one look",
       milliseconds(0),
       {},
       false,
       false,
       nullopt,
       nullopt,
       ms40,
       false,
       waitFor(0)},
      {"only looking, after the look", milliseconds(0), microseconds(10), false, false, nullopt,
       nullopt, nullopt, true, kReturn},
      {"input with no limit", nullopt, {}, true, false, nullopt, nullopt, nullopt, false, kReturn},
      {"input before the deadline",
       milliseconds(500),
       {},
       true,
       false,
       nullopt,
       ms250,
       ms40,
       true,
       kReturn},
      {"input while only looking, before the look",
       milliseconds(0),
       {},
       true,
       false,
       nullopt,
       nullopt,
       nullopt,
       false,
       kReturn},
      {"input beside part of a key",
       nullopt,
       {},
       true,
       false,
       ms100,
       nullopt,
       nullopt,
       false,
       kReturn},
      {"part of a key: its rest, not the deadline", milliseconds(500), milliseconds(450), false,
       false, ms100, nullopt, nullopt, true, waitFor(100)},
      {"part of a key: its rest, even past the deadline", milliseconds(0), milliseconds(30), false,
       false, ms100, nullopt, nullopt, true, waitFor(100)},
      {"part of a key: its rest, not the pause",
       nullopt,
       {},
       false,
       false,
       ms100,
       ms40,
       ms40,
       false,
       waitFor(100)},
      {"output waits for the device, with no limit",
       nullopt,
       {},
       false,
       true,
       nullopt,
       ms250,
       ms40,
       false,
       kWaitForAnything},
      {"output waits for the device, past the deadline", milliseconds(0), milliseconds(30), false,
       true, nullopt, nullopt, nullopt, true, kWaitForAnything},
      {"output holds arrived input back",
       milliseconds(500),
       {},
       true,
       true,
       ms100,
       nullopt,
       nullopt,
       false,
       kWaitForAnything},
  };
  const WaitClock::time_point called = WaitClock::now();
  for (const Case& c : cases) {
    frontend::WaitSituation situation;
    situation.now = called + c.passed;
    situation.inputArrived = c.inputArrived;
    situation.outputWaiting = c.outputWaiting;
    situation.keyRest = c.keyRest;
    situation.scriptPause = c.scriptPause;
    situation.untilBlink = c.untilBlink;
    situation.lookedAtInput = c.lookedAtInput;
    const WaitDecision decided = decideWait(frontend::waitLimit(called, c.maxWait), situation);
    EXPECT_EQ(decided.returnNow, c.expected.returnNow) << c.name;
    EXPECT_EQ(decided.wait, c.expected.wait) << c.name;
  }
}

TEST(WaitDecision, TheLimitAsked) {
  const WaitClock::time_point now = WaitClock::now();
  const frontend::WaitLimit none = frontend::waitLimit(now, nullopt);
  EXPECT_FALSE(none.onlyLooking);
  EXPECT_EQ(none.deadline, nullopt);
  const frontend::WaitLimit look = frontend::waitLimit(now, milliseconds(0));
  EXPECT_TRUE(look.onlyLooking);
  EXPECT_EQ(look.deadline, now);
  const frontend::WaitLimit wait = frontend::waitLimit(now, milliseconds(70));
  EXPECT_FALSE(wait.onlyLooking);
  EXPECT_EQ(wait.deadline, now + milliseconds(70));
}

TEST(WaitDecision, PollTimeouts) {
  struct Case {
    const char* name;
    std::optional<milliseconds> wait;
    int expected;
  };
  const Case cases[] = {
      {"no limit", nullopt, -1},
      {"none", milliseconds(0), 0},
      {"a blink", milliseconds(115), 115},
      {"longer than an int", milliseconds(3'000'000'000LL), INT_MAX},
  };
  for (const Case& c : cases) {
    EXPECT_EQ((WaitDecision{false, c.wait}.pollTimeout()), c.expected) << c.name;
  }
}

}  // namespace
