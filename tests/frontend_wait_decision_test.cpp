// The pumps' one wait decision: how long the device waits and when the pump returns,
// from the limit the program asked for, the time passed since, and what is going on.
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "frontend/common/blink.h"
#include "frontend/common/wait_decision.h"
#include "pc/machine.h"

namespace {

using frontend::WaitClock;
using frontend::WaitDecision;
using std::nullopt;
using std::chrono::milliseconds;
using namespace std::chrono_literals;

constexpr WaitDecision kReturn{true, nullopt};
constexpr WaitDecision kWaitForAnything{false, nullopt};
constexpr WaitDecision waitFor(milliseconds wait) {
  return {false, wait};
}

TEST(WaitDecision, OneRowPerSituation) {
  struct Case {
    const char* name;
    std::optional<milliseconds> maxWait{};  // as the program asked the pump
    std::chrono::microseconds passed{};     // since the pump was called
    frontend::WaitSituation situation{};    // at that time
    WaitDecision expected;
  };
  const Case cases[] = {
      {.name = "no limit, nothing going on", .expected = kWaitForAnything},
      {.name = "no limit, a scripted pause",
       .situation = {.scriptPause = 250ms},
       .expected = waitFor(250ms)},
      {.name = "no limit, a blinking screen",
       .situation = {.untilBlink = 40ms},
       .expected = waitFor(40ms)},
      {.name = "the pause or the blink, the nearer",
       .situation = {.scriptPause = 250ms, .untilBlink = 40ms, .lookedAtInput = true},
       .expected = waitFor(40ms)},
      {.name = "no limit, after a look",
       .passed = 9s,
       .situation = {.lookedAtInput = true},
       .expected = kWaitForAnything},
      {.name = "until the deadline",
       .maxWait = 500ms,
       .passed = 200ms,
       .situation = {.lookedAtInput = true},
       .expected = waitFor(300ms)},
      {.name = "the deadline rounded up to a millisecond",
       .maxWait = 500ms,
       .passed = 498'500us,
       .situation = {.lookedAtInput = true},
       .expected = waitFor(2ms)},
      {.name = "the deadline before the pause",
       .maxWait = 500ms,
       .passed = 400ms,
       .situation = {.scriptPause = 250ms, .lookedAtInput = true},
       .expected = waitFor(100ms)},
      {.name = "the pause before the deadline",
       .maxWait = 500ms,
       .situation = {.scriptPause = 250ms},
       .expected = waitFor(250ms)},
      {.name = "the blink before the deadline",
       .maxWait = 500ms,
       .situation = {.untilBlink = 40ms},
       .expected = waitFor(40ms)},
      {.name = "the deadline passed before a look: one look",
       .maxWait = 5ms,
       .passed = 30ms,
       .situation = {.scriptPause = 250ms, .untilBlink = 40ms},
       .expected = waitFor(0ms)},
      {.name = "the deadline passed after a look",
       .maxWait = 5ms,
       .passed = 30ms,
       .situation = {.scriptPause = 250ms, .untilBlink = 40ms, .lookedAtInput = true},
       .expected = kReturn},
      {.name = "the deadline reached just now after a look",
       .maxWait = 500ms,
       .passed = 500ms,
       .situation = {.lookedAtInput = true},
       .expected = kReturn},
      {.name = "only looking: one look",
       .maxWait = 0ms,
       .situation = {.untilBlink = 40ms},
       .expected = waitFor(0ms)},
      {.name = "only looking, after the look",
       .maxWait = 0ms,
       .passed = 10us,
       .situation = {.lookedAtInput = true},
       .expected = kReturn},
      {.name = "input with no limit", .situation = {.inputArrived = true}, .expected = kReturn},
      {.name = "input before the deadline",
       .maxWait = 500ms,
       .situation =
           {.inputArrived = true, .scriptPause = 250ms, .untilBlink = 40ms, .lookedAtInput = true},
       .expected = kReturn},
      {.name = "input while only looking, before the look",
       .maxWait = 0ms,
       .situation = {.inputArrived = true},
       .expected = kReturn},
      {.name = "input beside part of a key",
       .situation = {.inputArrived = true, .keyRest = 100ms},
       .expected = kReturn},
      {.name = "part of a key: its rest, not the deadline",
       .maxWait = 500ms,
       .passed = 450ms,
       .situation = {.keyRest = 100ms, .lookedAtInput = true},
       .expected = waitFor(100ms)},
      {.name = "part of a key: its rest, even past the deadline",
       .maxWait = 0ms,
       .passed = 30ms,
       .situation = {.keyRest = 100ms, .lookedAtInput = true},
       .expected = waitFor(100ms)},
      {.name = "part of a key: its rest, not the pause or the blink",
       .situation = {.keyRest = 100ms, .scriptPause = 40ms, .untilBlink = 40ms},
       .expected = waitFor(100ms)},
      {.name = "output waits for the device, with no limit",
       .situation = {.outputWaiting = true, .scriptPause = 250ms, .untilBlink = 40ms},
       .expected = kWaitForAnything},
      {.name = "output waits for the device, past the deadline",
       .maxWait = 0ms,
       .passed = 30ms,
       .situation = {.outputWaiting = true, .lookedAtInput = true},
       .expected = kWaitForAnything},
      {.name = "output holds arrived input back",
       .maxWait = 500ms,
       .situation = {.inputArrived = true, .outputWaiting = true, .keyRest = 100ms},
       .expected = kWaitForAnything},
  };
  const WaitClock::time_point called = WaitClock::now();
  for (const Case& c : cases) {
    frontend::WaitSituation situation = c.situation;
    situation.now = called + c.passed;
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
  const frontend::WaitLimit look = frontend::waitLimit(now, 0ms);
  EXPECT_TRUE(look.onlyLooking);
  EXPECT_EQ(look.deadline, now);
  const frontend::WaitLimit wait = frontend::waitLimit(now, 70ms);
  EXPECT_FALSE(wait.onlyLooking);
  EXPECT_EQ(wait.deadline, now + 70ms);
}

TEST(WaitDecision, PollTimeouts) {
  struct Case {
    const char* name;
    std::optional<milliseconds> wait;
    int expected;
  };
  const Case cases[] = {
      {"no limit", nullopt, -1},
      {"none", 0ms, 0},
      {"a blink", 115ms, 115},
      {"longer than an int", 3'000'000s, INT_MAX},
  };
  for (const Case& c : cases) {
    EXPECT_EQ((WaitDecision{false, c.wait}.pollTimeout()), c.expected) << c.name;
  }
}

// What the window and the page pass on as the next blink: nothing where the screen
// does not blink, so that a wait for a key is not woken for it.
TEST(WaitDecision, TheNextBlinkOnlyWhereTheScreenBlinks) {
  pc::Machine machine;
  EXPECT_EQ(frontend::nextBlinkIn(machine, 0ms), 115ms) << "text mode, the cursor lit";
  EXPECT_EQ(frontend::nextBlinkIn(machine, 100ms), 15ms) << "text mode, the cursor lit";
  machine.vga.cursor.visible = false;
  EXPECT_EQ(frontend::nextBlinkIn(machine, 0ms), nullopt) << "text mode, no cursor";
  machine.vga.cursor.visible = true;
  machine.setMode(12, 0, 0);  // 640x480, 16 colours
  EXPECT_EQ(frontend::nextBlinkIn(machine, 0ms), nullopt) << "a graphics mode";
}

}  // namespace
