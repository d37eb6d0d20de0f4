// A display that accepts the connection and never answers, or falls silent before it
// answered a first request: farbcode gives it a few seconds, then takes the terminal
// (automatic choice) or ends with status 2 and a message (--frontend sdl), instead of
// hanging at start-up.
#include "silent_display.h"

#include <gtest/gtest.h>

#include "process_watch.h"
#include "program_keys.h"
#include "tmux_session.h"

namespace {

using namespace frontend_test;

class SilentDisplay_ : public testing::TestWithParam<SilentKind> {
 protected:
  std::vector<std::string> environment() const {
    std::vector<std::string> settings = quietLibraries();
    settings.insert(settings.end(), display.environment().begin(), display.environment().end());
    return settings;
  }

  SilentDisplay display{GetParam()};
};

TEST_P(SilentDisplay_, AWindowAskedForEndsWithStatusTwo) {
  FarbcodeProcess farbcode({"--frontend", "sdl"}, environment());
  EXPECT_EQ(farbcode.waitForExit(), 2);
  EXPECT_NE(farbcode.errors().find("antwortet nicht"), std::string::npos) << farbcode.errors();
}

TEST_P(SilentDisplay_, TheAutomaticChoiceTakesTheTerminal) {
  std::string removals, settings = " TERM=tmux-256color";
  for (const std::string& setting : environment()) {
    if (setting.back() == '=') {
      removals += " -u " + setting.substr(0, setting.size() - 1);
    } else {
      settings += " " + shellQuoted(setting);
    }
  }
  const std::string command = "env" + removals + settings;
  TmuxSession session(command + " " FARBCODE_BINARY, 80, 30);
  EXPECT_TRUE(session.waitForText(kTitleScreenText)) << session.screen();
}

INSTANTIATE_TEST_SUITE_P(Kinds, SilentDisplay_,
                         testing::Values(SilentKind::xUnixSocket, SilentKind::xTcp,
                                         SilentKind::wayland, SilentKind::xAfterTheFirstBytes,
                                         SilentKind::xAfterTheSetup),
                         [](const testing::TestParamInfo<SilentKind>& info) {
                           return nameOf(info.param);
                         });

}  // namespace
