// String utilities: each function as a table of texts (written as UTF-8, turned
// into code page 437), and the arguments that are failures 5.
#include "tstring/TSTRING.h"

#include <gtest/gtest.h>

#include <functional>

#include "pc/interface/cp437.h"
#include "pc/interface/failure.h"
#include "ttools/keys.h"

namespace {

using pc::cp437;

class StringUtilities : public ::testing::Test {
 protected:
  void SetUp() override { setCharacterSets(); }  // the word steps use separatorChars
};

// The width is that of the whole result: 73 characters and 7 blanks make 80. A text that already
// has the width comes back unchanged; one that is longer fails, as the last test shows.
TEST_F(StringUtilities, PadRight) {
  const std::string bar73 = std::string(73, 'x');
  EXPECT_EQ(padRight(bar73, 80), bar73 + "       ");
  EXPECT_EQ(padRight("", 3), "   ");
  EXPECT_EQ(padRight("abc", 3), "abc");
}

// Positions count from 1. The last argument decides about the length: for an insertion, 1 cuts the
// result back to the length of the old text, so "abc  " with an X stays at 5 characters and loses
// one blank; for a deletion, 1 fills up with blanks, so "aef" grows back to 6.
TEST_F(StringUtilities, InsertAndDelete) {
  struct Row {
    const char* name;
    std::function<std::string()> call;
    std::string expected;
  };
  const Row rows[] = {
      {"insert truncated", [] { return insertText("abc  ", "X", 2, 1); }, "aXbc "},
      {"insert kept whole", [] { return insertText("abc  ", "X", 2, 0); }, "aXbc  "},
      {"insert at the end", [] { return insertText("abc", "X", 4, 0); }, "abcX"},
      {"insert beyond the end", [] { return insertText("abc", "X", 9, 0); }, "abcX"},
      {"insert at the start", [] { return insertText("abc", "XY", 1, 1); }, "XYa"},
      {"delete padded", [] { return deleteText("abcdef", 2, 3, 1); }, "aef   "},
      {"delete unpadded", [] { return deleteText("abcdef", 2, 3, 0); }, "aef"},
      {"delete past the end", [] { return deleteText("abcdef", 5, 9, 0); }, "abcd"},
      {"delete nothing", [] { return deleteText("abc", 2, 0, 1); }, "abc"},
  };
  for (const Row& row : rows) EXPECT_EQ(row.call(), row.expected) << row.name;
}

TEST_F(StringUtilities, WordSteps) {
  struct Row {
    const char* text;
    std::int16_t position;
    // 0 stands for no such word. A previous word that begins at position 1 also gives 0: from 4 in
    // "ab cd" the result is 0, while from 7 in "ab cd ef" it is 4. From inside a word the step
    // goes to the word before it, so 5 in "ab cd ef" gives 0 and not 4.
    std::int16_t next, previous;
  };
  const Row rows[] = {
      {"ab cd", 1, 4, 0},    {"ab cd", 4, 0, 0},     {"ab, cd", 2, 5, 0},   {"ab cd ef", 7, 0, 4},
      {"ab cd ef", 5, 7, 0}, {"ab cd", 3, 4, 0},     {"ab-cd;ef", 4, 7, 0}, {"  ab", 1, 3, 0},
      {"", 1, 0, 0},         {"x \"y\" z", 7, 0, 4},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(nextWordStart(row.text, row.position), row.next)
        << "next from " << row.position << " in «" << row.text << "»";
    EXPECT_EQ(prevWordStart(row.text, row.position), row.previous)
        << "previous from " << row.position << " in «" << row.text << "»";
  }
}

TEST_F(StringUtilities, SkipChars) {
  struct Row {
    const char* text;
    const char* set;
    // The result and the position differ only when no character outside the set is found: the
    // result is then 0, while the position stays on the last character, or where it was if it
    // began beyond the end.
    std::int16_t start, result, positionAfter;
  };
  const Row rows[] = {
      {"  ab", " ", 1, 3, 3},   // stops on the first character not in the set
      {"   ", " ", 1, 0, 3},    // runs off the end: 0, position on the last character
      {"ab", " ", 1, 1, 1},     // nothing to skip
      {"ab", "", 1, 1, 1},      // an empty set holds nothing
      {"ab", " ", 5, 0, 5},     // beyond the end counts as a member
      {"a-+b", "+-", 2, 4, 4},  // any character of the set
  };
  for (const Row& row : rows) {
    // skipChars moves the variable it is given, so it works on a copy and the row keeps its start
    // for the messages.
    std::int16_t position = row.start;
    EXPECT_EQ(skipChars(position, row.text, row.set), row.result)
        << "«" << row.text << "» from " << row.start;
    EXPECT_EQ(position, row.positionAfter) << "«" << row.text << "» from " << row.start;
  }
}

TEST_F(StringUtilities, CaseConversionKnowsTheUmlauts) {
  // The conversion to code page 437 makes each umlaut a single byte, as the functions expect; ß
  // has no capital there and stays as it is.
  EXPECT_EQ(upperCase(cp437("straße ä")), cp437("STRAßE Ä"));
  EXPECT_EQ(upperCase(cp437("äöü az")), cp437("ÄÖÜ AZ"));
  EXPECT_EQ(lowerCase(cp437("ÄÖÜ AZ")), cp437("äöü az"));
  EXPECT_EQ(upperCase(cp437("é@[`{")), cp437("é@[`{"));  // neighbours of the letters stay
  EXPECT_EQ(lowerCase(cp437("é@[`{")), cp437("é@[`{"));
}

// Both functions answer 1 when nothing of their kind is found, so a text without letters gives 1
// twice and "aÖ" gives 0 twice. ß counts as a small letter, é as neither kind.
TEST_F(StringUtilities, LetterTests) {
  struct Row {
    const char* text;
    std::int16_t noCapitals, noSmallLetters;
  };
  const Row rows[] = {
      {"abc 12", 1, 0}, {"aÖ", 0, 0}, {"", 1, 1},  {"ABC 12", 0, 1},
      {"ß", 1, 0},      {"Ü", 0, 1},  {"é", 1, 1}, {"12 ?", 1, 1},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(hasNoCapitals(cp437(row.text)), row.noCapitals) << "«" << row.text << "»";
    EXPECT_EQ(hasNoSmallLetters(cp437(row.text)), row.noSmallLetters) << "«" << row.text << "»";
  }
}

// A negative count moves the start of the kept tail backwards. From 2 with -2 it would begin at 0,
// before the text. From 4 with -1 it begins at 3, so "abc" and "cdef" make 7 characters, too many
// to pad to 6.
TEST_F(StringUtilities, ArgumentsOutsideTheLimitsAreFailureFive) {
  struct Row {
    const char* name;
    std::function<void()> call;
  };
  const Row rows[] = {
      {"padRight of a longer text", [] { padRight("abcd", 3); }},
      {"padRight to a negative width", [] { padRight("", -1); }},
      {"insertText at 0", [] { insertText("abc", "X", 0, 0); }},
      {"deleteText at 0", [] { deleteText("abc", 0, 1, 0); }},
      {"deleteText reaching before the text", [] { deleteText("abc", 2, -2, 0); }},
      {"deleteText padded to a longer result", [] { deleteText("abcdef", 4, -1, 1); }},
      {"prevWordStart at 0", [] { prevWordStart("abc", 0); }},
  };
  for (const Row& row : rows) {
    try {
      row.call();
      // Reached only if the call returns; the failure is recorded without leaving the loop, so the
      // remaining rows still run.
      ADD_FAILURE() << row.name << ": no failure";
    } catch (const pc::Failure& failure) {
      EXPECT_EQ(failure.number(), pc::kIllegalFunctionCall) << row.name;
    }
  }
}

}  // namespace
