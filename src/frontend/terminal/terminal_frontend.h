#pragma once
// farbcode in a terminal: the emulated screen as character cells through curses, the
// graphics screens' picture as sixel or kitty graphics or as block symbols, keys from
// the terminal's byte stream. No mouse; the clock is the real one.
#include <chrono>
#include <cstdint>
#include <optional>

#include "frontend/capture/script_player.h"
#include "frontend/terminal/graphics_choice.h"
#include "frontend/terminal/key_decoder.h"
#include "frontend/terminal/picture_stream.h"
#include "frontend/terminal/symbol_picture.h"
#include "frontend/terminal/terminal_output.h"
#include "frontend/terminal/terminal_screen.h"
#include "frontend/terminal/terminal_signals.h"
#include "pc/frontend.h"

namespace frontend::terminal {

class TerminalFrontend : public pc::Frontend {
 public:
  // Takes over the terminal; std::runtime_error when it cannot. `script` (may be
  // null) is played as type-ahead before the terminal's own keys. `graphics` chooses
  // how the graphics screens are shown; asking the terminal takes at most 200 ms.
  TerminalFrontend(ScriptPlayer* script, GraphicsRequest graphics);

  // Plays the script, shows the screen where it changed, waits for the terminal to
  // take it, then waits in ppoll for bytes, signals, the time limit or the end of a
  // scripted pause. Throws
  // pc::ProgramEnd(128 + n) for an ending signal and pc::InputClosed when standard
  // input has closed.
  void pump(pc::Machine& machine, std::optional<std::chrono::milliseconds> maxWait) override;
  // Gives the terminal back exactly as it was.
  void finish(pc::Machine& machine) override;

 private:
  enum class Waited { input, timeout, signal };
  void handleSignals();
  // An ending signal that arrived gives the terminal back at once and ends the program.
  void endIfSignalled();
  // Gives the terminal back, stops the job until the shell continues it, takes it again.
  void suspend();
  void chooseGraphicsOutput(GraphicsRequest request);
  // Shows the screen laid out for the terminal's size, or the notice that it is too
  // small.
  void present(const pc::Machine& machine);
  void presentText(const pc::Machine& machine, const TerminalSize& size, const CursorView& cursor);
  void presentGraphics(const pc::Machine& machine, const TerminalSize& size);
  // Removes the picture from the terminal; the next one is sent whole.
  void dropPicture();
  bool moveKeysInto(pc::Machine& machine);
  Waited waitForInput(std::optional<std::chrono::milliseconds> timeout);
  // Reads what comes within `timeout` (nullopt: until something comes); a key's first
  // bytes alone become that key when nothing follows them in time.
  void readInputWithin(std::optional<std::chrono::milliseconds> timeout);
  void readInput();
  std::chrono::milliseconds escapeDelay() const { return escapeDelay_; }

  ScriptPlayer* script_;
  SignalGuard signals_;  // first in, last out: handlers outlive the curses screen
  TerminalOutput output_;
  TerminalScreen screen_;
  KeyDecoder decoder_;
  std::optional<SymbolPicture> symbols_;   // with block symbols
  std::optional<PictureStream> pictures_;  // with sixel or kitty graphics
  CellSize reportedCell_;                  // what the terminal answered, else 8x16
  std::optional<PixelArea> sixelLimit_;    // the largest sixel picture the terminal draws
  bool pictureShown_ = false;
  std::chrono::milliseconds escapeDelay_;
  std::optional<std::uint64_t> shownGeneration_;
  CursorView shownCursor_;
};

// How long a lone Esc waits for the rest of a sequence: ESCDELAY (milliseconds) when
// the user set it, else 100 ms: long enough for a key parted on a slow link, short
// enough that Esc still feels immediate.
std::chrono::milliseconds escapeDelayFromEnvironment();

}  // namespace frontend::terminal
