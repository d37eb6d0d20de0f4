// DOS names of host files: 8.3 names kept, aliases for the rest, code page 437
// characters, and the wildcard match of find-first.
#include <gtest/gtest.h>

#include "pc/dos_names.h"
#include "pc/interface/cp437.h"

namespace {

// Checks how host file names turn into DOS names, with the expected results written out beside the
// input. The first test sends each host name through hostNameInCp437 and then exactDosName. The
// alias tests keep one DosNameAssigner for their whole run, so an expected alias depends on the
// names handed out before it.
TEST(DosNames, NamesThatFitAreKeptInUpperCase) {
  struct Case {
    const char* host;
    const char* exact;  // "" when the name needs an alias
  };
  const Case cases[] = {
      {"a.txt", "A.TXT"},
      {"README", "README"},
      {"x1_$-~.c", "X1_$-~.C"},
      {"12345678.123", "12345678.123"},
      {"123456789.1", ""},
      {"a.1234", ""},
      {"a.b.c", ""},
      {"name.", ""},
      {".profile", ""},
      {"with blank", ""},
      {"a+b", ""},
      {"esc\x1b.txt", ""},
      {"ä.txt", "Ä.TXT"},  // umlauts have a code page 437 form
  };
  for (const Case& c : cases) {
    const auto exact = pc::exactDosName(pc::hostNameInCp437(c.host));
    EXPECT_EQ(exact.value_or(""), pc::cp437(c.exact)) << c.host;
  }
}

TEST(DosNames, AliasesAreUniqueAndFollowTheHostName) {
  pc::DosNameAssigner names;
  EXPECT_EQ(names.reserve("a.txt").value_or(""), "A.TXT");
  EXPECT_FALSE(names.reserve("A.TXT")) << "the same DOS name twice";
  // The refused reserve leaves A.TXT with its first owner, so assign has to number the base.
  EXPECT_EQ(names.assign("A.TXT").value_or(""), "A~1.TXT");
  EXPECT_EQ(names.assign("Ein langer Name.text").value_or(""), "EINLAN~1.TEX");
  // Both long names shorten to EINLAN and TEX, so the second one gets the next number.
  EXPECT_EQ(names.assign("Ein langer Name 2.text").value_or(""), "EINLAN~2.TEX");
  EXPECT_EQ(names.assign(".profile").value_or(""), "PROFIL~1");
  // ESC, ] and ; each become an underscore, which with 0, P and W fills the six characters left
  // before ~1.
  EXPECT_EQ(names.assign("\x1b]0;pwned\x07.txt").value_or(""), "__0_PW~1.TXT");
  EXPECT_EQ(names.assign("\xff\xfe.bin").value_or(""), "__~1.BIN") << "malformed UTF-8";
  // One underscore per character, not per UTF-8 byte. The number is 1 again although __~1.BIN is
  // taken, because the extension differs.
  EXPECT_EQ(names.assign("日本.txt").value_or(""), "__~1.TXT") << "no code page 437 form";
  EXPECT_EQ(names.assign(std::string(255, 'n')).value_or(""), "NNNNNN~1");
}

TEST(DosNames, ManyCollisionsShortenTheBaseAndStayLinear) {
  pc::DosNameAssigner names;
  std::string last;
  for (int i = 0; i < 20000; ++i)
    last = names.assign("collision name " + std::to_string(i)).value();
  // The last name, i = 19999, is the 20000th with this base. A tilde and five digits take six of
  // the eight characters, which leaves CO.
  EXPECT_EQ(last, "CO~20000");
}

TEST(DosNames, WildcardsMatchAsFindFirstDoes) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  };
  // "*.*" also takes names without an extension, while "*" alone refuses A.TXT, which has one.
  const Case cases[] = {
      {"A.TXT", "*.*", true},     {"README", "*.*", true},
      {"A.TXT", "*.TXT", true},   {"A.TXT", "*.bat", false},
      {"B.BAT", "*.BAT", true},   {"A.TXT", "?.TXT", true},
      {"AB.TXT", "?.TXT", false}, {"A.TXT", "A??.T*", true},
      {"README", "*", true},      {"A.TXT", "*", false},
      {"a.txt", "A.TXT", true},   {"..", "*.*", true},
      {".", "*.*", true},         {"..", "*.TXT", false},
      {"..", "*", true},          {"LONGNAME.TXT", "LONG*.*", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pc::matchesDosPattern(pc::dosUpperCase(c.name), c.pattern), c.matches)
        << c.name << " with " << c.pattern;
  }
}

TEST(DosNames, TypedNamesAreCutToEightAndThree) {
  EXPECT_EQ(pc::typedDosName("longername.text"), "LONGERNA.TEX");
  EXPECT_EQ(pc::typedDosName("readme."), "README");
  EXPECT_EQ(pc::typedDosName(".."), "..");
}

}  // namespace
