/*
 * Feeds script text to parseKeyScript and readToken and checks the resulting tokens, key codes,
 * step counts and error messages. The played cases hand a parsed script to a ScriptPlayer, whose
 * playUntilInput puts the next key or click into a pc::Machine, where the test reads it back. That
 * call returns false both at the end of a script and during a pause on the real clock; pauseLeft
 * tells the two apart. A default machine has a virtual clock that waits move forward at once, so
 * only the tests that ask for a real clock spend time waiting.
 */
#include "frontend/common/key_script.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <thread>
#include <utility>

#include "frontend/capture/script_player.h"
#include "pc/machine.h"

namespace {

using frontend::KeyScript;
using frontend::KeyToken;
using frontend::parseKeyScript;
using frontend::ScriptError;
using frontend::ScriptPlayer;
using std::chrono::milliseconds;

// The keys a script types, each followed by '|', played one at a time as a program
// reads them.
std::string keysOf(const std::string& script) {
  // The machine's clock is virtual here, so a wait in the script takes no real time and does not
  // end the loop.
  pc::Machine machine;
  ScriptPlayer player(parseKeyScript(script));
  std::string keys;
  while (player.playUntilInput(machine)) {
    // Each key is popped before the next step, so the buffer must hold exactly one. This is EXPECT
    // and not ASSERT because a fatal assertion can only be used in a function returning void.
    EXPECT_EQ(machine.keyboard.size(), 1u) << "one key per step";
    keys += machine.keyboard.pop() + "|";
  }
  return keys;
}

// The expected text is a std::string because extended keys begin with a zero byte, at which a
// plain C string would end.
struct ScriptCase {
  const char* script;
  std::string expected;  // key codes, each followed by '|'
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ScriptCase. Without it the parameter would be printed as raw bytes.
void PrintTo(const ScriptCase& c, std::ostream* os) {
  *os << c.script;
}

class KeyScriptKeys : public testing::TestWithParam<ScriptCase> {};

TEST_P(KeyScriptKeys, TurnsTokensIntoKeyCodes) {
  EXPECT_EQ(keysOf(GetParam().script), GetParam().expected) << "script: " << GetParam().script;
}

// An extended key as the program reads it: a zero byte, then the scan code. The braces build the
// string from single characters, which keeps the zero; the cast is needed because an int does not
// convert to char inside braces, and codes such as 132 lie above 127.
const std::string ext(int scan) {
  return std::string{'\0', static_cast<char>(scan)} + "|";
}

// The less obvious cases: a lone * is a key, so **2 is that key twice; a quoted string types its
// characters one by one and repeats as a whole; ä, ß and § each become one code page 437 byte; a
// repeat of 0 or an empty string types nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyScriptKeys,
    testing::Values(ScriptCase{"Up Down Left Right", ext(72) + ext(80) + ext(75) + ext(77)},
                    ScriptCase{"Esc Enter Space Tab Backspace", "\x1b|\r| |\t|\b|"},
                    ScriptCase{"F1 F10 AltX CtrlPgUp", ext(59) + ext(68) + ext(45) + ext(132)},
                    ScriptCase{"Home End PgUp PgDn Ins Del",
                               ext(71) + ext(79) + ext(73) + ext(81) + ext(82) + ext(83)},
                    ScriptCase{"CtrlLeft CtrlRight CtrlHome CtrlEnd CtrlPgDn",
                               ext(115) + ext(116) + ext(119) + ext(117) + ext(118)},
                    ScriptCase{"Ctrl+A Ctrl+Z", "\x01|\x1a|"},
                    ScriptCase{"Up*3", ext(72) + ext(72) + ext(72)},
                    ScriptCase{"y N ; *", "y|N|;|*|"}, ScriptCase{"**2", "*|*|"},
                    ScriptCase{"\"ab c\"", "a|b| |c|"}, ScriptCase{"\"ab\"*2 x", "a|b|a|b|x|"},
                    ScriptCase{"ä ß §", "\x84|\xe1|\x15|"},
                    ScriptCase{"\"äß\"*2", "\x84|\xe1|\x84|\xe1|"},
                    ScriptCase{"Up*0 \"\" \"\"*5 x", "x|"}, ScriptCase{"wait:1 snap:a.png*0", ""},
                    ScriptCase{"  Up  \n Down ", ext(72) + ext(80)}, ScriptCase{"", ""}));

TEST(KeyScript, ReadsCommandTokens) {
  const std::string script = "wait:1.5 snap:a.png text:b.txt*2 mouse:-40,12 click:both";
  std::size_t at = 0;
  // readToken moves the position past the token it returns and gives an empty result at the end of
  // the text, which ends the loop.
  std::vector<KeyToken> tokens;
  while (const auto token = frontend::readToken(script, at)) tokens.push_back(*token);
  ASSERT_EQ(tokens.size(), 5u);
  EXPECT_EQ(tokens[0].kind, KeyToken::Kind::wait);
  EXPECT_EQ(tokens[0].milliseconds, 1500);
  EXPECT_EQ(tokens[1].kind, KeyToken::Kind::snap);
  EXPECT_EQ(tokens[1].path, "a.png");
  EXPECT_EQ(tokens[2].kind, KeyToken::Kind::text);
  EXPECT_EQ(tokens[2].path, "b.txt");
  EXPECT_EQ(tokens[2].repeat, 2u);
  EXPECT_EQ(tokens[3].kind, KeyToken::Kind::mouse);
  EXPECT_EQ(tokens[3].dx, -40);
  EXPECT_EQ(tokens[3].dy, 12);
  EXPECT_EQ(tokens[4].kind, KeyToken::Kind::click);
  EXPECT_EQ(tokens[4].buttons, 3);
  // A path is listed once however often its token repeats: b.txt has a repeat of 2 but appears a
  // single time.
  EXPECT_EQ(frontend::capturePaths(parseKeyScript(script)),
            (std::vector<std::string>{"a.png", "b.txt"}));
}

// A wait's seconds are a plain decimal number, whatever the locale; nothing else.
TEST(KeyScript, ReadsAWaitsSecondsAsADecimalNumber) {
  // Seconds become whole milliseconds: 15E-1 is 1.5 s and gives 1500, while 0.0004 s is 0.4 ms and
  // gives 0. The last entry, 1000000 s, is the longest wait accepted.
  const std::pair<const char*, std::int64_t> accepted[] = {
      {"wait:0", 0},        {"wait:2", 2000},   {"wait:0.25", 250},
      {"wait:.5", 500},     {"wait:3.", 3000},  {"wait:1e3", 1000000},
      {"wait:15E-1", 1500}, {"wait:0.0004", 0}, {"wait:1000000", 1000000000}};
  // Inside the loop this name hides the chrono alias, so it is a plain count here.
  for (const auto& [script, milliseconds] : accepted) {
    std::size_t at = 0;
    const auto token = frontend::readToken(script, at);
    ASSERT_TRUE(token) << script;
    EXPECT_EQ(token->kind, KeyToken::Kind::wait) << script;
    EXPECT_EQ(token->milliseconds, milliseconds) << script;
  }
  for (const char* refused :
       {"wait:", "wait:.", "wait:1,5", "wait:+1", "wait:0x10", "wait:inf", "wait:nan", "wait:1e",
        "wait:1e+", "wait: 1", "wait:1000001", "wait:1e400", "wait:1.5s"}) {
    EXPECT_THROW(parseKeyScript(refused), ScriptError) << refused;
  }
}

// A refused wait says why: its seconds are no number, or more than the longest wait.
TEST(KeyScript, ARefusedWaitOrMouseMotionSaysWhy) {
  // Each reason need only be part of the message; the first of each kind also checks that the
  // token is quoted. Numbers too large for 64 bits or for a double must still be reported as too
  // far or too long, not as malformed.
  const std::pair<const char*, const char*> cases[] = {
      {"mouse:40000,0", "'mouse:40000,0': weiter, als eine Maus auf einmal meldet"},
      {"mouse:0,-32769", "weiter, als eine Maus auf einmal meldet"},
      {"mouse:99999999999999999999,0", "weiter, als eine Maus auf einmal meldet"},
      {"mouse:1", "'mouse:1': die Bewegung ist kein Paar DX,DY ganzer Zahlen"},
      {"mouse:1,x", "kein Paar DX,DY ganzer Zahlen"},
      {"mouse:,", "kein Paar DX,DY ganzer Zahlen"},
      {"wait:100000000", "'wait:100000000': länger als die längste Wartezeit (1000000 s)"},
      {"wait:1000001", "länger als die längste Wartezeit"},
      {"wait:1e400", "länger als die längste Wartezeit"},  // past a double's range
      {"wait:x", "'wait:x': die Wartezeit ist keine Zahl von Sekunden"},
      {"wait:-1", "keine Zahl von Sekunden"},
      {"wait:", "keine Zahl von Sekunden"},
  };
  for (const auto& [script, reason] : cases) {
    try {
      parseKeyScript(script);
      // Reached only when nothing was thrown. The failure is not fatal, so the remaining cases
      // still run.
      ADD_FAILURE() << "accepted: " << script;
    } catch (const ScriptError& e) {
      EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
    }
  }
}

TEST(KeyScript, RejectsUnknownTokensByName) {
  for (const char* bad :
       {"Foo", "Up Sapce", "wait:x", "wait:-1", "mouse:1", "mouse:40000,0", "mouse:2000000000,0",
        "click:middle", "snap:", "\"open", "Ctrl+1", "\"€\"", "a\xff", "\xc0\xaf",
        "\"\xe0\x80\xaf\""}) {  // overlong forms of '/' are no UTF-8
    try {
      parseKeyScript(bad);
      ADD_FAILURE() << "accepted: " << bad;
    } catch (const ScriptError& e) {
      // Only a quote character is looked for, as a sign that the message cites the offending text.
      EXPECT_NE(std::string(e.what()).find_first_of("'\""), std::string::npos) << bad;
    }
  }
}

// What a script repeats it asks for in full, but counted, never copied: the count is
// checked against the limit without overflowing.
TEST(KeyScript, CountsRepeatsAgainstTheLimit) {
  const std::string thousandAs = "\"" + std::string(1000, 'a') + "\"";
  constexpr std::optional<std::uint64_t> refused;
  struct Case {
    std::string script;
    std::optional<std::uint64_t> steps;
  };
  // The limit is 100,000,000 steps for the whole script, and waits and snapshots count like keys.
  // 1000 characters times 100000 meet it exactly, so a further x is refused. For
  // a*18446744073709551615 b the sum would wrap to 0 in 64 bits. An empty string adds no steps
  // however often it repeats, which leaves 1 for the x.
  const Case cases[] = {
      {thousandAs + "*100000", 100'000'000},
      {thousandAs + "*100000 x", refused},
      {thousandAs + "*100001", refused},
      {"Up*60000000 wait:0*40000000", 100'000'000},
      {"Up*60000000 wait:0*40000001", refused},
      {"snap:a.png*100000001", refused},
      {"\"aa\"*9223372036854775808", refused},  // 2 * 2^63 wraps to 0 in 64 bits
      {"a*18446744073709551615 b", refused},
      {"a*99999999999999999999", refused},  // past 64 bits
      {"\"\"*18446744073709551615 x", 1},
  };
  for (const Case& c : cases) {
    const std::string shown = c.script.substr(0, 40);
    try {
      const KeyScript script = parseKeyScript(c.script);
      // An empty optional differs from every count, so this also fails when a script that should
      // be refused is accepted; the catch branch covers the reverse.
      EXPECT_EQ(script.steps(), c.steps) << shown;
    } catch (const ScriptError& e) {
      EXPECT_EQ(c.steps, refused) << shown << ": " << e.what();
      EXPECT_LT(std::string(e.what()).size(), 200u) << shown;
    }
  }
}

TEST(KeyScript, PlaysAHugeRepeatKeyByKey) {
  pc::Machine machine;
  // 1001 keys times 99000, plus the x, make 99,099,001 steps, just within the limit.
  ScriptPlayer player(parseKeyScript("\"" + std::string(1000, 'a') + "b\"*99000 x"));
  for (int i = 0; i < 1001; ++i) ASSERT_TRUE(player.playUntilInput(machine));
  // Nothing was popped in between, so the first repetition is still in the buffer as a whole.
  EXPECT_EQ(machine.keyboard.size(), 1001u);
  std::string typed;
  while (!machine.keyboard.empty()) typed += machine.keyboard.pop();
  EXPECT_EQ(typed, std::string(1000, 'a') + "b");
  ASSERT_TRUE(player.playUntilInput(machine));
  EXPECT_EQ(machine.keyboard.pop(), "a") << "the second repetition";
}

// A message repeats bad script text briefly and without its control bytes.
TEST(KeyScript, MessagesQuoteTheBadTextShortAndEscaped) {
  // An unclosed string of 10 MiB, terminal control sequences outside quotes, and a long string
  // whose last character has no key code.
  const std::string cases[] = {
      "\"" + std::string(10 * 1024 * 1024, 'x'),
      "Up \x1b]0;title\x07 Down",
      "\x1b[2J",
      "\"" + std::string(200, 'a') + "€\"",
  };
  for (const std::string& script : cases) {
    try {
      parseKeyScript(script);
      ADD_FAILURE() << "accepted: " << script.substr(0, 40);
    } catch (const ScriptError& e) {
      const std::string message = e.what();
      EXPECT_LT(message.size(), 200u) << message;
      EXPECT_EQ(message.find_first_of("\x1b\x07"), std::string::npos) << message;
    }
  }
}

TEST(ScriptPlayer, AWaitMovesTheVirtualClockAndAClickIsReleasedAtTheNextStep) {
  pc::Machine machine;
  ScriptPlayer player(parseKeyScript("wait:1.5*2 click:left x"));
  // One call plays through both waits, 2 times 1.5 s, and returns at the click with the left
  // button still down.
  ASSERT_TRUE(player.playUntilInput(machine));
  EXPECT_EQ(machine.clock.now(), milliseconds(3000));
  EXPECT_EQ(machine.mouse.buttons(), 1);
  ASSERT_TRUE(player.playUntilInput(machine));
  EXPECT_EQ(machine.mouse.buttons(), 0);
  EXPECT_EQ(machine.keyboard.pop(), "x");
  EXPECT_FALSE(player.playUntilInput(machine));
  // With the script over there is no pause to report, so the frontend can tell the end from a
  // wait.
  EXPECT_FALSE(player.pauseLeft(machine));
}

// On the real clock the player does not sleep: it pauses and says for how long, and the
// frontend waits in its own loop until the script goes on.
TEST(ScriptPlayer, AWaitOnTheRealClockIsAPauseTheFrontendWaitsOut) {
  pc::Machine machine{pc::MachineConfig{.clock = pc::Clock::Kind::real}};
  ScriptPlayer player(parseKeyScript("x wait:30 y"));
  ASSERT_TRUE(player.playUntilInput(machine));
  EXPECT_EQ(machine.keyboard.pop(), "x");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(player.playUntilInput(machine));
  // The bound is far below the 30 s of the pause, so a slow machine passes but a player that slept
  // would not.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10)) << "it slept";
  const auto left = player.pauseLeft(machine);
  ASSERT_TRUE(left);
  // The lower bound leaves 10 s for delays between the start of the pause and this query.
  EXPECT_GT(*left, milliseconds(20000));
  EXPECT_LE(*left, milliseconds(30000));
  EXPECT_FALSE(player.playUntilInput(machine)) << "still pausing";
  EXPECT_TRUE(machine.keyboard.empty());

  ScriptPlayer shortPause(parseKeyScript("wait:0.05 y"));
  EXPECT_FALSE(shortPause.playUntilInput(machine));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Waits as a frontend would: ask, sleep for the time left, ask again. The deadline keeps a pause
  // that does not end from hanging the test.
  while (!shortPause.playUntilInput(machine) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(shortPause.pauseLeft(machine).value_or(milliseconds(1)));
  }
  EXPECT_EQ(machine.keyboard.pop(), "y");
}

// A frontend busy showing the screen may look at the pause only after it ran out: the
// pause then asks for no wait at all, so that the frontend does not wait for input
// without a limit and the script goes on.
TEST(ScriptPlayer, APauseThatRanOutWhileTheFrontendWasBusyAsksForNoWait) {
  pc::Machine machine{pc::MachineConfig{.clock = pc::Clock::Kind::real}};
  // Plays on to the next pause of 10 ms and returns once it has run out.
  const auto playIntoPauseAndLetItRunOut = [&](ScriptPlayer& player) {
    EXPECT_FALSE(player.playUntilInput(machine));
    // Taken after the pause began, so this moment is no earlier than its end; the loop then waits
    // until the clock is strictly past it.
    const pc::Clock::Duration over = machine.clock.now() + milliseconds(10);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (machine.clock.now() <= over && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(milliseconds(1));
    }
  };
  ScriptPlayer player(parseKeyScript("wait:0.01 y wait:0.01"));
  playIntoPauseAndLetItRunOut(player);
  // Zero rather than an empty result: the pause is still the current step until playUntilInput is
  // called again.
  EXPECT_EQ(player.pauseLeft(machine), milliseconds(0));
  ASSERT_TRUE(player.playUntilInput(machine));
  EXPECT_EQ(machine.keyboard.pop(), "y");
  // The second wait is the last token, so no key follows to show that the pause has ended.
  playIntoPauseAndLetItRunOut(player);
  EXPECT_EQ(player.pauseLeft(machine), milliseconds(0));
  EXPECT_FALSE(player.playUntilInput(machine)) << "the script is over";
  // The call before has moved past the finished pause. If zero were still reported, a frontend
  // would keep asking without ever waiting.
  EXPECT_EQ(player.pauseLeft(machine), std::nullopt) << "no wait of zero again and again";
}

}  // namespace
