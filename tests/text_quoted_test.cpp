// Text from outside as messages quote it: nothing in it may reach the terminal as a
// control sequence, and a long text is cut short.
#include <gtest/gtest.h>

#include "text/quoted.h"

namespace {

TEST(Quoted, ShowsOnlyWhatATerminalPrintsAsIs) {
  struct Case {
    std::string text;
    std::string shown;
  };
  const Case cases[] = {
      {"Sapce", "'Sapce'"},
      {"", "''"},
      {"shots/ring 1.png", "'shots/ring 1.png'"},
      {"Widerstände ß §", "'Widerstände ß §'"},
      {"\xf0\x9f\x94\x8c", "'\xf0\x9f\x94\x8c'"},  // four bytes, one character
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
      {"a\xe2\x80\x8b"
       "b",
       "'a\\u200bb'"},  // zero-width space
      {"\xef\xbb\xbf"
       "a",
       "'\\ufeffa'"},  // byte order mark
      {"\xff\xfe"
       "a",
       "'\\xff\\xfea'"},               // not UTF-8
      {"\xc3", "'\\xc3'"},             // cut-off sequence at the end
      {"a\xe2\x82", "'a\\xe2\\x82'"},  // cut-off three-byte sequence
      {"\xe2"
       "a",
       "'\\xe2a'"},                                    // a broken lead keeps what follows
      {"\xc0\x9b", "'\\xc0\\x9b'"},                    // overlong ESC
      {"\xe0\x80\xaf", "'\\xe0\\x80\\xaf'"},           // overlong '/'
      {"\xed\xa0\x80", "'\\xed\\xa0\\x80'"},           // a surrogate
      {"\xf4\x90\x80\x80", "'\\xf4\\x90\\x80\\x80'"},  // beyond U+10FFFF
  };
  for (const Case& c : cases) EXPECT_EQ(txt::quoted(c.text), c.shown) << c.shown;
}

TEST(Quoted, CutsLongTextToItsLimitInCharacters) {
  const std::string forty(txt::kQuotedCharacters, 'a');
  EXPECT_EQ(txt::quoted(forty), "'" + forty + "'");
  EXPECT_EQ(txt::quoted(forty + "b"), "'" + forty + "…'");
  EXPECT_EQ(txt::quoted(std::string(10 * 1024 * 1024, 'x')).size(), txt::kQuotedCharacters + 5);
  const std::string escapes(1000, '\x1b');
  EXPECT_EQ(txt::quoted(escapes).size(), txt::kQuotedCharacters * 4 + 5) << "cut by characters";
  EXPECT_EQ(txt::quoted("aaaaaaaäb", 8), "'aaaaaaaä…'") << "a character is never split";
  EXPECT_EQ(txt::quoted(std::string(8, 'a'), 8), "'aaaaaaaa'");
  const std::string longPath = "/home/" + std::string(80, 'd') + "/ring.png";
  EXPECT_EQ(txt::quotedPath(longPath), "'" + longPath + "'");
  EXPECT_EQ(txt::quotedPath(std::string(1000, '/')).size(), txt::kQuotedPathCharacters + 5);
}

}  // namespace
