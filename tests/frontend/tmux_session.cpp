#include "tmux_session.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "process_watch.h"

namespace frontend_test {

std::string shellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string shellOutput(const std::string& command) {
  const std::optional<std::string> out = test_support::commandOutput({"/bin/sh", "-c", command});
  if (!out) ADD_FAILURE() << "did not end within its time: " << command;
  return out.value_or("");
}

// The server runs in the foreground as the test's own child (tmux -D), so it dies with
// the test; its socket lies in a directory of the test's own.
TmuxSession::TmuxSession(const std::string& command, int width, int height)
    : dir_(temporaryDirectory()), socket_(dir_ + "/tmux") {
  server_.emplace(
      test_support::ChildSetup{{"tmux", "-D", "-f", "/dev/null", "-S", socket_}, {}, -1, -1, -1});
  // Until the server listens, a client would start a server of its own.
  if (!test_support::waitUntil([&] { return serverAnswers(); }, test_support::kPatience,
                               std::chrono::milliseconds(20)))
    throw std::runtime_error("tmux server did not start");
  tmux("new-session -d -s main -x " + std::to_string(width) + " -y " + std::to_string(height) +
       " " + shellQuoted(command));
}

TmuxSession::~TmuxSession() {
  killPaneSessions();
  tmux("kill-server");
  server_.reset();
  unlink(socket_.c_str());
  rmdir(dir_.c_str());
}

// tmux runs each pane's command in a session of its own, out of reach of the server's
// process group: a job stopped there (Ctrl+Z) would outlive the server, so all of it
// is killed first.
void TmuxSession::killPaneSessions() const {
  std::set<int> sessions;
  std::istringstream pids(tmux("list-panes -a -F '#{pane_pid}'"));
  for (int pid; pids >> pid;) sessions.insert(pid);
  // Processes come and go while /proc is read: every step reports errors, none throws.
  std::error_code error;
  for (std::filesystem::directory_iterator entry("/proc", error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename();
    if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
    const int pid = std::stoi(name);
    if (sessions.count(sessionOf(pid)) != 0) kill(pid, SIGKILL);
  }
}

bool TmuxSession::serverAnswers() const {
  return shellOutput("tmux -S " + shellQuoted(socket_) +
                     " list-sessions >/dev/null 2>&1 && echo up") == "up\n";
}

std::string TmuxSession::tmux(const std::string& arguments) const {
  return shellOutput("tmux -f /dev/null -S " + shellQuoted(socket_) + " " + arguments +
                     " 2>/dev/null");
}

void TmuxSession::sendKeys(const std::vector<std::string>& tmuxKeyNames) {
  for (const std::string& key : tmuxKeyNames) {
    tmux("send-keys -t main " + shellQuoted(key));
    // One key at a time, as typed: each is read on its own.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
  }
}

std::string TmuxSession::screen() const {
  return tmux("capture-pane -p -t main");
}

std::string TmuxSession::screenWithColours() const {
  return tmux("capture-pane -p -e -N -t main");  // -N: trailing blanks too, with their colours
}

std::string TmuxSession::paneFormat(const std::string& format) const {
  std::string value = tmux("display-message -p -t main " + shellQuoted(format));
  while (!value.empty() && value.back() == '\n') value.pop_back();
  return value;
}

void TmuxSession::resize(int width, int height) {
  tmux("resize-window -t main -x " + std::to_string(width) + " -y " + std::to_string(height));
}

bool TmuxSession::waitForText(const std::string& text) const {
  // Each look starts tmux: not too often.
  return test_support::waitUntil([&] { return screen().find(text) != std::string::npos; },
                                 test_support::kPatience, std::chrono::milliseconds(50));
}

}  // namespace frontend_test
