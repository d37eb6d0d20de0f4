#include "real_terminal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

#include "frontend/terminal/picture_text.h"
#include "process_watch.h"
#include "support/file_text.h"

namespace frontend_test {
namespace {

using std::chrono::milliseconds;

constexpr const char* kTitle = "farbcode under test";
// Foot's cells are measured in a compositor of this size first, then the compositor
// is started again to fit them (its kiosk shell makes the terminal fill the output).
constexpr int kProbeWidth = 800, kProbeHeight = 600;
constexpr int kPointerMargin = 4;

std::string sizeText(TerminalSize size, const char* separator = "x") {
  return std::to_string(size.columns) + separator + std::to_string(size.rows);
}

std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The type each terminal gives its programs in TERM.
const char* typeOf(TerminalProgram program) {
  switch (program) {
    case TerminalProgram::xterm:
      return "xterm-256color";
    case TerminalProgram::mlterm:
      return "mlterm-256color";
    case TerminalProgram::kitty:
      return "xterm-kitty";
    case TerminalProgram::foot:
      return "foot";
  }
  return "";
}

// The terminal's command line with `command` inside: no border, padding or scroll bar
// around the cells, white on black, no blinking cursor; xterm and mlterm with 256
// colours, as their 8 are not the VGA's (their grey is far lighter).
std::vector<std::string> terminalCommand(TerminalProgram program, TerminalSize size,
                                         const std::vector<std::string>& command) {
  switch (program) {
    case TerminalProgram::xterm:
      return joined({"xterm",
                     "-ti",
                     "vt340",
                     "-tn",
                     typeOf(program),
                     "-xrm",
                     "XTerm*numColorRegisters: 256",
                     "-xrm",
                     "XTerm*decTerminalID: vt340",
                     "-b",
                     "0",
                     "-bg",
                     "black",
                     "-fg",
                     "white",
                     "-fa",
                     "DejaVu Sans Mono",
                     "-fs",
                     "10",
                     "-geometry",
                     sizeText(size) + "+0+0",
                     "-T",
                     kTitle,
                     "-e"},
                    command);
    case TerminalProgram::mlterm:
      return joined({"mlterm", std::string("--term=") + typeOf(program), "--sb=false", "--border=0",
                     "--bg=black", "--fg=white", "-w", "16", "-g", sizeText(size) + "+0+0", "-T",
                     kTitle, "-e"},
                    command);
    case TerminalProgram::kitty:
      return joined({"kitty", "--config", "NONE", "-o", "window_padding_width=0", "-o",
                     "remember_window_size=no", "-o",
                     "initial_window_width=" + std::to_string(size.columns) + "c", "-o",
                     "initial_window_height=" + std::to_string(size.rows) + "c", "-o",
                     "font_size=10", "-o", "cursor_blink_interval=0", "-o",
                     std::string("term=") + typeOf(program), "--title", kTitle},
                    command);
    case TerminalProgram::foot:
      return joined({"foot", "-o", "font=monospace:size=10", "-o", "pad=0x0", "-o",
                     std::string("term=") + typeOf(program)},
                    command);
  }
  return command;
}

}  // namespace

const char* nameOf(TerminalProgram program) {
  switch (program) {
    case TerminalProgram::xterm:
      return "xterm";
    case TerminalProgram::mlterm:
      return "mlterm";
    case TerminalProgram::kitty:
      return "kitty";
    case TerminalProgram::foot:
      return "foot";
  }
  return "?";
}

RealTerminal::RealTerminal(TerminalProgram program, TerminalSize size,
                           const std::vector<std::string>& arguments)
    : program_(program), size_(size), display_(1600, 1200) {
  if (quiet_.fd < 0) throw std::runtime_error("/dev/null cannot be opened");
  farbcodeLog_ = temporaryDirectory() + "/farbcode.log";
  std::vector<std::string> environment = {"DISPLAY=" + display_.name(), "LC_ALL=C.UTF-8",
                                          "LANGUAGE=", "LIBGL_ALWAYS_SOFTWARE=1"};
  if (program == TerminalProgram::foot) {
    runtimeDir_ = temporaryDirectory();
    chmod(runtimeDir_.c_str(), 0700);
    environment.push_back("XDG_RUNTIME_DIR=" + runtimeDir_);
    environment.push_back("WAYLAND_DISPLAY=farbcode-test");
    measureFootCells(environment);
    compositor_->stop(std::chrono::seconds(10));
    compositor_.reset();
    // Less than a cell more than the cells each way: a margin beside them for weston's
    // own pointer, which it keeps drawing where the pointer was last.
    startCompositor(size.columns * cellWidth_ + kPointerMargin,
                    size.rows * cellHeight_ + kPointerMargin);
  }
  // farbcode starts once the terminal has its size: foot is first 80x24 and then
  // fills the output, and a program started in between may be laid out for the
  // size the terminal did not show yet (seen, not explained).
  const std::string wanted = std::to_string(size.rows) + " " + std::to_string(size.columns);
  const std::vector<std::string> farbcode =
      joined({"sh", "-c",
              "n=0; while [ \"$(stty size)\" != '" + wanted +
                  "' ] && [ $n -lt 1200 ]; do sleep 0.05; n=$((n+1)); done; \"$@\" 2> " +
                  farbcodeLog_ + "; echo \"farbcode ended with status $?\" >> " + farbcodeLog_,
              "sh", FARBCODE_BINARY, "--frontend", "terminal"},
             arguments);
  terminal_.emplace(test_support::ChildSetup{terminalCommand(program, size, farbcode), environment,
                                             -1, quiet_.fd, quiet_.fd});
  window_ = display_.waitForWindow(program == TerminalProgram::foot ? "Weston Compositor - screen0"
                                                                    : kTitle);
  if (window_ == 0) throw std::runtime_error(std::string(nameOf(program)) + " shows no window");
  if (program != TerminalProgram::foot) findCellSize(display_.windowPicture(window_));
  // The pointer out of the way: outside the window, or (weston draws its own) in the
  // margin beside the cells.
  if (program == TerminalProgram::foot) {
    xdotool({"mousemove", "--window", std::to_string(window_),
             std::to_string(size.columns * cellWidth_ + kPointerMargin - 1),
             std::to_string(size.rows * cellHeight_ + kPointerMargin - 1)});
  } else {
    xdotool({"mousemove", "1590", "1190"});
  }
  xdotool({"windowfocus", "--sync", std::to_string(window_)});
}

// The cells' size, as foot tells it in its log when it starts.
void RealTerminal::measureFootCells(const std::vector<std::string>& environment) {
  startCompositor(kProbeWidth, kProbeHeight);
  const std::string log = runtimeDir_ + "/foot.log";
  {
    const int logFd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (logFd < 0) throw std::runtime_error("no log file for foot");
    test_support::ChildProcess probe(
        {terminalCommand(program_, size_, {"true"}), environment, -1, quiet_.fd, logFd});
    close(logFd);
    if (!probe.waitForExit(test_support::kPatience)) throw std::runtime_error("foot hangs");
  }
  const std::string text = test_support::fileText(log);
  const std::size_t at = text.rfind("cell width=");  // the last font it loaded
  if (at == std::string::npos ||
      std::sscanf(text.c_str() + at, "cell width=%d, height=%d", &cellWidth_, &cellHeight_) != 2 ||
      cellWidth_ <= 0 || cellHeight_ <= 0) {
    throw std::runtime_error("foot told no cell size");
  }
}

void RealTerminal::startCompositor(int width, int height) {
  // Whatever an earlier compositor left is no sign of this one.
  const std::string socket = runtimeDir_ + "/farbcode-test";
  unlink(socket.c_str());
  unlink((socket + ".lock").c_str());
  compositor_.emplace(test_support::ChildSetup{
      {"weston", "--backend=x11-backend.so", "--use-pixman", "--shell=kiosk-shell.so",
       "--socket=farbcode-test", "--width=" + std::to_string(width),
       "--height=" + std::to_string(height)},
      {"DISPLAY=" + display_.name(), "XDG_RUNTIME_DIR=" + runtimeDir_},
      -1,
      quiet_.fd,
      quiet_.fd});
  if (!waitForFile(socket)) throw std::runtime_error("weston did not start");
}

// Without border or padding the window is the cells; kitty's may be a pixel larger.
void RealTerminal::findCellSize(const Picture& window) {
  cellWidth_ = window.width / size_.columns;
  cellHeight_ = window.height / size_.rows;
  if (cellWidth_ <= 0 || cellHeight_ <= 0) {
    throw std::runtime_error(std::string(nameOf(program_)) + "'s window is too small");
  }
}

std::string RealTerminal::xdotool(const std::vector<std::string>& arguments) {
  const std::optional<std::string> out = test_support::commandOutput(
      joined({"env", "DISPLAY=" + display_.name(), "xdotool"}, arguments));
  if (!out) ADD_FAILURE() << "xdotool did not finish: " << arguments.front();
  return out.value_or("");
}

void RealTerminal::press(const Keys& keys) {
  std::vector<std::string> arguments = {"key", "--delay", "80"};
  for (const Key& key : keys) arguments.push_back(key.xdotool);
  if (!keys.empty()) xdotool(arguments);
}

Picture RealTerminal::cells() {
  const Picture window = display_.windowPicture(window_);
  const int width = size_.columns * cellWidth_, height = size_.rows * cellHeight_;
  if (window.width < width || window.height < height) return {};
  Picture picture{width, height, {}};
  picture.rgb.reserve(static_cast<std::size_t>(width * height * 3));
  for (int y = 0; y < height; ++y) {
    const auto row = window.rgb.begin() + static_cast<long>(y) * window.width * 3;
    picture.rgb.insert(picture.rgb.end(), row, row + width * 3);
  }
  return picture;
}

bool RealTerminal::textInPicture() const {
  const std::string type = std::string("TERM=") + typeOf(program_);
  const char* const environment[] = {type.c_str(), nullptr};
  return frontend::terminal::pictureTextFromEnvironment(environment) ==
         frontend::terminal::PictureText::inPicture;
}

std::string RealTerminal::farbcodeMessages() const {
  return test_support::fileText(farbcodeLog_);
}

bool RealTerminal::ended() {
  return terminal_->waitForExit(milliseconds(0)).has_value();
}

}  // namespace frontend_test
