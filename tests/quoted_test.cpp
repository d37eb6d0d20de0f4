#include "pc/quoted.h"

#include <gtest/gtest.h>

namespace {

TEST(Quoted, ShowsOnlyWhatATerminalPrintsAsIs) {
  struct Case {
    std::string text;
    std::string shown;
  };
  const Case cases[] = {
      {"Sapce", "'Sapce'"},
      {"", "''"},
      {"Widerstände ß §", "'Widerstände ß §'"},
      {"\x1b]0;title\x07", "'\\x1b]0;title\\x07'"},
      {"\x1b[2J", "'\\x1b[2J'"},
      {"a\nb\rc\td\\e", "'a\\nb\\rc\\td\\\\e'"},
      {std::string("nul\0x", 5), "'nul\\x00x'"},
      {"del\x7f", "'del\\x7f'"},
      {"\xc2\x9b"
       "2J",
       "'\\u009b2J'"},  // C1 control: CSI as one character
      {"\xe2\x80\xae"
       "txt",
       "'\\u202etxt'"},  // right-to-left override
      {"\xff\xfe"
       "a",
       "'\\xff\\xfea'"},                      // not UTF-8
      {"\xc3", "'\\xc3'"},                    // cut-off sequence
      {"\xc0\x9b", "'\\xc0\\x9b'"},           // overlong ESC
      {"\xed\xa0\x80", "'\\xed\\xa0\\x80'"},  // a surrogate
  };
  for (const Case& c : cases) EXPECT_EQ(pc::quoted(c.text), c.shown) << c.shown;
}

TEST(Quoted, CutsLongTextToAFewDozenCharacters) {
  const std::string forty(pc::kQuotedCharacters, 'a');
  EXPECT_EQ(pc::quoted(forty), "'" + forty + "'");
  EXPECT_EQ(pc::quoted(forty + "b"), "'" + forty + "…'");
  EXPECT_EQ(pc::quoted(std::string(10 * 1024 * 1024, 'x')).size(), pc::kQuotedCharacters + 5);
  const std::string escapes(1000, '\x1b');
  EXPECT_EQ(pc::quoted(escapes).size(), pc::kQuotedCharacters * 4 + 5) << "cut by characters";
}

}  // namespace
