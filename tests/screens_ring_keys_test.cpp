// The ring key reader and the wrap of the entry number.
#include <gtest/gtest.h>

#include "program_run.h"
#include "screens/ring_loop.h"
#include "typed_keys.h"

namespace {

using testing_support::key;
using testing_support::keys;
using testing_support::ProgramRun;
using testing_support::Stop;

struct KeyCase {
  const char* name;
  std::string key;
  std::int16_t step;
  char lastKey;
};

// The last character of the key's code decides, not the key.
TEST(ReadRingKey, StepsByTheLastCharacterOfTheKey) {
  const KeyCase cases[] = {
      {"cursor up", key("Up"), 1, 'H'}, {"cursor down", key("Down"), -1, 'P'},
      {"space", key("Space"), 0, ' '},  {"capital H", key("H"), 1, 'H'},
      {"capital P", key("P"), -1, 'P'},
  };
  for (const KeyCase& c : cases) {
    ProgramRun run;
    run.type({c.key});
    std::int16_t entry = 5;
    char lastKey = 0;
    ASSERT_EQ(run.run([&] { readRingKey(lastKey, entry); }), Stop::returned) << c.name;
    EXPECT_EQ(entry, 5 + c.step) << c.name;
    EXPECT_EQ(lastKey, c.lastKey) << c.name;
  }
}

TEST(ReadRingKey, IgnoresEveryOtherKey) {
  ProgramRun run;
  run.type(keys("h p Enter a F1 Left Right Down"));
  std::int16_t entry = 3;
  char lastKey = 0;
  ASSERT_EQ(run.run([&] { readRingKey(lastKey, entry); }), Stop::returned);
  EXPECT_EQ(entry, 2);
  EXPECT_EQ(lastKey, 'P');
  EXPECT_TRUE(run.machine.keyboard.empty());
}

TEST(ReadRingKey, EscEndsTheProgramInTextMode) {
  ProgramRun run;
  display::enterMode(12);
  display::setTextColour(10);
  run.type(keys("a Esc Up"));
  std::int16_t entry = 1;
  char lastKey = 0;
  EXPECT_EQ(run.run([&] { readRingKey(lastKey, entry); }), Stop::programEnded);
  EXPECT_EQ(run.machine.vga.mode->number, 0);
  EXPECT_EQ(run.machine.vga.colour.foreground, 7);
  EXPECT_EQ(run.machine.vga.colour.background, 0);
  EXPECT_EQ(run.machine.vga.colour.border, 0);
  EXPECT_EQ(entry, 1);
}

TEST(WrapEntry, WrapsAtBothEndsOfTheRing) {
  struct Case {
    std::int16_t entry, lowest, highest, wrapped;
  };
  const Case cases[] = {
      {11, 1, 10, 1}, {0, 1, 10, 10}, {5, 1, 10, 5}, {1, 1, 10, 1}, {10, 1, 10, 10},
      {6, 3, 5, 3},   {2, 3, 5, 5},   {3, 1, 2, 1},  {0, 1, 2, 2},  {8, 1, 7, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(wrapEntry(c.entry, c.lowest, c.highest), c.wrapped)
        << c.entry << " in " << c.lowest << ".." << c.highest;
  }
}

}  // namespace
