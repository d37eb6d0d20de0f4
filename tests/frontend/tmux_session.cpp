#include "tmux_session.h"

#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <thread>

namespace frontend_test {

std::string shellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string shellOutput(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) throw std::runtime_error("cannot run " + command);
  std::string out;
  std::array<char, 4096> buffer;
  while (const std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
    out.append(buffer.data(), n);
  pclose(pipe);
  return out;
}

TmuxSession::TmuxSession(const std::string& command, int width, int height) {
  static int count = 0;
  socket_ = "farbcode-test-" + std::to_string(getpid()) + "-" + std::to_string(++count);
  tmux("new-session -d -s main -x " + std::to_string(width) + " -y " + std::to_string(height) +
       " " + shellQuoted(command));
}

TmuxSession::~TmuxSession() {
  tmux("kill-server");
}

std::string TmuxSession::tmux(const std::string& arguments) const {
  return shellOutput("tmux -f /dev/null -L " + socket_ + " " + arguments + " 2>/dev/null");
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
  for (int attempt = 0; attempt < 200; ++attempt) {
    if (screen().find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

}  // namespace frontend_test
