#pragma once
// Plays a parsed key script into the machine: keys into the keyboard buffer, mouse
// motion and clicks into the mouse driver, waits onto the clock, captures to files.
#include <cstddef>
#include <vector>

#include "frontend/common/key_script.h"
#include "pc/machine.h"

namespace frontend {

class ScriptPlayer {
 public:
  explicit ScriptPlayer(std::vector<KeyToken> tokens) : tokens_(std::move(tokens)) {}

  bool done() const { return next_ >= tokens_.size(); }
  // Plays tokens until one has given the machine input (a key, a mouse motion or a
  // click), acting on waits and captures on the way. False when the script ran out.
  bool playUntilInput(pc::Machine& machine);

 private:
  std::vector<KeyToken> tokens_;
  std::size_t next_ = 0;
  bool releasePending_ = false;  // a click is released at the next step
};

// The paths a script will write, for checking before the program runs.
std::vector<std::string> capturePaths(const std::vector<KeyToken>& tokens);

}  // namespace frontend
