// The file-selection dialog in the terminal frontend over a directory whose file
// names hold ESC, BEL, CR and an OSC sequence: the names are shown as DOS aliases,
// and not one control byte of them reaches the terminal.
#include <gtest/gtest.h>


#include "../host_fixture.h"
#include "process_watch.h"
#include "support/file_text.h"
#include "tmux_session.h"

namespace {

using namespace frontend_test;

TEST(TerminalDialog, HostileFileNamesNeverReachTheTerminal) {
  host_testing::HostFixture host;
  host.file("\x1b]0;PWNED\x07.txt").file("bell\x07\x07.txt").file("cr\rhere.txt");
  host.file("\x1b[2J\x1b]8;;http:x\x1b\\link.txt").directory("UTIL");
  const std::string dir = temporaryDirectory();
  // script(1) gives farbcode a terminal and keeps every byte it writes to it.
  const std::string farbcode = std::string(FARBCODE_BINARY) +
                               " --frontend terminal --dialog files --drive-c " +
                               shellQuoted(host.root().string()) + "; echo $? > " + dir + "/status";
  TmuxSession session("TERM=tmux-256color script -q -e -c " + shellQuoted(farbcode) + " " + dir +
                          "/terminal.log; exec sleep 600",
                      80, 25);
  ASSERT_TRUE(session.waitForText("C:\\")) << session.screen();
  const std::string screen = session.screen();
  for (const char* alias : {"__0_pw~1.txt", "bell__~1.txt", "cr_her~1.txt", "__2j__~1.txt"}) {
    EXPECT_NE(screen.find(alias), std::string::npos) << alias << "\n" << screen;
  }
  session.sendKeys({"Escape"});
  ASSERT_TRUE(waitForFile(dir + "/status"));
  EXPECT_EQ(test_support::fileText(dir + "/status"), "5\n") << "Esc cancels the dialog";
  const std::string bytes = test_support::fileText(dir + "/terminal.log");
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(bytes.find("PWNED"), std::string::npos);
  EXPECT_EQ(bytes.find('\x07'), std::string::npos) << "no BEL";
  EXPECT_EQ(bytes.find("\x1b]"), std::string::npos) << "no operating system command";
  EXPECT_EQ(bytes.find("http:x"), std::string::npos);
  EXPECT_EQ(bytes.find("cr\rhere"), std::string::npos);
}

}  // namespace
