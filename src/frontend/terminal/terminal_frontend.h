#pragma once
// farbcode in a terminal: the emulated screen as character cells through curses,
// keys from the terminal's byte stream. No mouse; the clock is the real one.
#include <chrono>
#include <cstdint>
#include <optional>

#include "frontend/common/script_player.h"
#include "frontend/terminal/key_decoder.h"
#include "frontend/terminal/terminal_screen.h"
#include "frontend/terminal/terminal_signals.h"
#include "pc/frontend.h"

namespace frontend::terminal {

class TerminalFrontend : public pc::Frontend {
 public:
  // Takes over the terminal; std::runtime_error when it cannot. `script` (may be
  // null) is played as type-ahead before the terminal's own keys.
  explicit TerminalFrontend(ScriptPlayer* script);

  // Plays the script, shows the screen where it changed, then waits in ppoll for
  // bytes, signals or the time limit. Throws pc::ProgramEnd(128 + n) for an ending
  // signal and pc::InputClosed when standard input has closed.
  void pump(pc::Machine& machine, std::optional<std::chrono::milliseconds> maxWait) override;
  // Gives the terminal back exactly as it was.
  void finish(pc::Machine& machine) override;

 private:
  enum class Waited { input, timeout, signal };
  void handleSignals();
  // Gives the terminal back, stops the job until the shell continues it, takes it again.
  void suspend();
  void present(const pc::Machine& machine);
  bool moveKeysInto(pc::Machine& machine);
  Waited waitForInput(std::optional<std::chrono::milliseconds> timeout);
  void readInput();
  std::chrono::milliseconds escapeDelay() const { return escapeDelay_; }

  ScriptPlayer* script_;
  SignalGuard signals_;  // first in, last out: handlers outlive the curses screen
  TerminalScreen screen_;
  KeyDecoder decoder_;
  std::chrono::milliseconds escapeDelay_;
  std::optional<std::uint64_t> shownGeneration_;
  CursorView shownCursor_;
};

// How long a lone Esc waits for the rest of a sequence: ESCDELAY (milliseconds) when
// the user set it, else 100 ms: long enough for a key parted on a slow link, short
// enough that Esc still feels immediate.
std::chrono::milliseconds escapeDelayFromEnvironment();

}  // namespace frontend::terminal
