#pragma once
// A program in a tmux pane of its own tmux server, driven as a user would: keys sent,
// the screen read back as text or with its colours, the pane resized. The server and
// the pane's processes die with the test.
#include <optional>
#include <string>
#include <vector>

#include "support/child_process.h"

namespace frontend_test {

class TmuxSession {
 public:
  // Starts `command` (run by sh) in a detached pane of the given size.
  TmuxSession(const std::string& command, int width, int height);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  void sendKeys(const std::vector<std::string>& tmuxKeyNames);
  std::string screen() const;             // the pane as plain text
  std::string screenWithColours() const;  // with the SGR sequences of its colours, rows whole
  // A tmux format of the pane, e.g. "#{alternate_on}".
  std::string paneFormat(const std::string& format) const;
  void resize(int width, int height);
  // Waits (up to a minute) until the pane shows `text`; false if it never does.
  bool waitForText(const std::string& text) const;

 private:
  std::string tmux(const std::string& arguments) const;
  bool serverAnswers() const;
  void killPaneSessions() const;

  std::string dir_;
  std::string socket_;
  std::optional<test_support::ChildProcess> server_;
};

// Runs a shell command and returns what it printed on standard output; a command that
// does not end within a minute is killed and counts as a failed check.
std::string shellOutput(const std::string& command);
// The string in single quotes for sh.
std::string shellQuoted(const std::string& text);

}  // namespace frontend_test
