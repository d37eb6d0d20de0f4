#include "frontend/common/key_script.h"

#include <gtest/gtest.h>

namespace {

using frontend::KeyToken;
using frontend::parseKeyScript;

std::string keysOf(const std::vector<KeyToken>& tokens) {
  std::string keys;
  for (const KeyToken& t : tokens) {
    EXPECT_EQ(t.kind, KeyToken::Kind::key);
    keys += t.key + "|";
  }
  return keys;
}

struct ScriptCase {
  const char* script;
  std::string expected;  // key codes, each followed by '|'
};

void PrintTo(const ScriptCase& c, std::ostream* os) {
  *os << c.script;
}

class KeyScriptKeys : public testing::TestWithParam<ScriptCase> {};

TEST_P(KeyScriptKeys, TurnsTokensIntoKeyCodes) {
  EXPECT_EQ(keysOf(parseKeyScript(GetParam().script)), GetParam().expected)
      << "script: " << GetParam().script;
}

const std::string ext(int scan) {
  return std::string{'\0', static_cast<char>(scan)} + "|";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyScriptKeys,
    testing::Values(ScriptCase{"Up Down Left Right", ext(72) + ext(80) + ext(75) + ext(77)},
                    ScriptCase{"Esc Enter Space Tab Backspace", "\x1b|\r| |\t|\b|"},
                    ScriptCase{"F1 F10 AltX CtrlPgUp", ext(59) + ext(68) + ext(45) + ext(132)},
                    ScriptCase{"Ctrl+A Ctrl+Z", "\x01|\x1a|"},
                    ScriptCase{"Up*3", ext(72) + ext(72) + ext(72)},
                    ScriptCase{"y N ; *", "y|N|;|*|"}, ScriptCase{"**2", "*|*|"},
                    ScriptCase{"\"ab c\"", "a|b| |c|"}, ScriptCase{"\"ab\"*2", "a|b|a|b|"},
                    ScriptCase{"ä ß §", "\x84|\xe1|\x15|"},
                    ScriptCase{"  Up  \n Down ", ext(72) + ext(80)}, ScriptCase{"", ""}));

TEST(KeyScript, ReadsCommandTokens) {
  const auto tokens = parseKeyScript("wait:1.5 snap:a.png text:b.txt mouse:-40,12 click:both");
  ASSERT_EQ(tokens.size(), 5u);
  EXPECT_EQ(tokens[0].kind, KeyToken::Kind::wait);
  EXPECT_EQ(tokens[0].milliseconds, 1500);
  EXPECT_EQ(tokens[1].kind, KeyToken::Kind::snap);
  EXPECT_EQ(tokens[1].path, "a.png");
  EXPECT_EQ(tokens[2].kind, KeyToken::Kind::text);
  EXPECT_EQ(tokens[2].path, "b.txt");
  EXPECT_EQ(tokens[3].kind, KeyToken::Kind::mouse);
  EXPECT_EQ(tokens[3].dx, -40);
  EXPECT_EQ(tokens[3].dy, 12);
  EXPECT_EQ(tokens[4].kind, KeyToken::Kind::click);
  EXPECT_EQ(tokens[4].buttons, 3);
}

TEST(KeyScript, RejectsUnknownTokensByName) {
  for (const char* bad :
       {"Foo", "Up Sapce", "wait:x", "wait:-1", "mouse:1", "mouse:40000,0", "mouse:2000000000,0",
        "click:middle", "snap:", "\"open", "Ctrl+1", "\"€\""}) {
    try {
      parseKeyScript(bad);
      ADD_FAILURE() << "accepted: " << bad;
    } catch (const frontend::ScriptError& e) {
      EXPECT_NE(std::string(e.what()).find_first_of("'\""), std::string::npos) << bad;
    }
  }
}

}  // namespace
