#pragma once
// A real frontend without a screen: input from a key script, a virtual clock, and
// the picture only where the script or the command line captures it.
#include "frontend/capture/script_player.h"
#include "pc/frontend.h"

namespace frontend {

class HeadlessFrontend : public pc::Frontend {
 public:
  explicit HeadlessFrontend(ScriptPlayer& script) : script_(script) {}

  // A wait with a time limit lets virtual time run out when no input is left; a wait
  // without one ends the run (pc::InputExhausted), since nothing can ever arrive.
  void pump(pc::Machine& machine, std::optional<std::chrono::milliseconds> maxWait) override;

 private:
  ScriptPlayer& script_;
};

}  // namespace frontend
