#pragma once
// Plays a checked key script into the machine: keys into the keyboard buffer, mouse
// motion and clicks into the mouse driver, waits onto the clock, captures to files.
// It reads the script's text as it goes and keeps only its place in it.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "frontend/common/key_script.h"
#include "pc/machine.h"

namespace frontend {

class ScriptPlayer {
 public:
  explicit ScriptPlayer(KeyScript script) : script_(std::move(script)) {}
  ScriptPlayer(const ScriptPlayer&) = delete;  // the token being played points into the text
  ScriptPlayer& operator=(const ScriptPlayer&) = delete;

  // Plays steps until one has given the machine input (a key, a mouse motion or a
  // click), acting on waits and captures on the way. A wait moves a virtual clock; on
  // the real clock the script pauses instead and plays nothing until pauseLeft() has
  // run out, so that the frontend waits in its own loop. False when nothing was given.
  bool playUntilInput(pc::Machine& machine);
  // How long the script still pauses for a wait on the real clock: zero once the pause
  // is over, until playUntilInput() goes on; nullopt if it does not pause.
  std::optional<std::chrono::milliseconds> pauseLeft(const pc::Machine& machine) const;

 private:
  // Whether a pause on the real clock still runs; one that is over is ended here.
  bool pausing(const pc::Machine& machine);
  bool findStep();
  bool playStep(pc::Machine& machine);

  KeyScript script_;
  // The place in the script: where the next token starts, the token being played, how
  // many of its repetitions are done, and where in a typed text the next character is.
  std::size_t nextToken_ = 0;
  std::optional<KeyToken> token_;
  std::uint64_t repetition_ = 0;
  std::size_t character_ = 0;
  std::optional<pc::Clock::Duration> pauseEnd_;  // on the machine's clock
  bool releasePending_ = false;                  // a click is released at the next step
};

}  // namespace frontend
