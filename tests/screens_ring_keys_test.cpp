// The ring key reader and the wrap of the entry number.
#include <gtest/gtest.h>

#include "program_run.h"
#include "screens/ring_loop.h"

namespace {

using testing_support::keyDown;
using testing_support::keyUp;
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
      {"cursor up", keyUp(), 1, 72}, {"cursor down", keyDown(), -1, 80}, {"space", " ", 0, ' '},
      {"capital H", "H", 1, 72},     {"capital P", "P", -1, 80},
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
  run.type({"h", "p", "\r", "a", pc::extendedKey(59), pc::extendedKey(75), pc::extendedKey(77),
            keyDown()});
  std::int16_t entry = 3;
  char lastKey = 0;
  ASSERT_EQ(run.run([&] { readRingKey(lastKey, entry); }), Stop::returned);
  EXPECT_EQ(entry, 2);
  EXPECT_EQ(lastKey, 80);
  EXPECT_TRUE(run.machine.keyboard.empty());
}

TEST(ReadRingKey, EscEndsTheProgramInTextMode) {
  ProgramRun run;
  display::enterMode(12);
  display::setTextColour(10);
  run.type({"a", testing_support::kEsc, keyUp()});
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
