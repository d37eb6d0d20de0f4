// Text from outside as messages quote it: nothing in it may reach the terminal as a
// control sequence, and a long text is cut short.
#include "frontend/common/shown_text.h"

#include <gtest/gtest.h>

namespace {

TEST(ShownText, EscapesWhatCouldSteerATerminal) {
  struct Case {
    const char* name;
    std::string text;
    std::string shown;
  };
  const Case cases[] = {
      {"plain", "shots/ring 1.png", "shots/ring 1.png"},
      {"umlauts stay", "Widerstände/ö.txt", "Widerstände/ö.txt"},
      {"title sequence", "a\x1b]0;owned\a.png", "a\\e]0;owned\\x07.png"},
      {"line breaks", "a\nb\rc\td", "a\\nb\\rc\\td"},
      {"delete", "a\x7f", "a\\x7F"},
      {"C1 control in UTF-8",
       "a\xc2\x9b"
       "2J",
       "a\\xC2\\x9B2J"},
      {"byte that is no UTF-8", "a\xff", "a\\xFF"},
      {"overlong encoding", "\xc0\xaf", "\\xC0\\xAF"},
      {"surrogate", "\xed\xa0\x80", "\\xED\\xA0\\x80"},
      {"cut sequence at the end", "a\xe2\x82", "a\\xE2\\x82"},
      {"NUL", std::string("a\0b", 3), "a\\x00b"},
  };
  for (const Case& c : cases) EXPECT_EQ(frontend::shownText(c.text), c.shown) << c.name;
}

TEST(ShownText, CutsALongTextShortWithoutSplittingACharacter) {
  EXPECT_EQ(frontend::shownText(std::string(10 * 1024 * 1024, 'a'), 8), "aaaaaaaa…");
  EXPECT_EQ(frontend::shownText("aaaaaaaäb", 8), "aaaaaaaä…");
  EXPECT_EQ(frontend::shownText(std::string(8, 'a'), 8), "aaaaaaaa");
}

}  // namespace
