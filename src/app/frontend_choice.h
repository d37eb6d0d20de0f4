#pragma once
// Which frontend runs: the one named on the command line, or the best one there is.
#include <memory>
#include <string>
#include <vector>

#include "app/exit_status/usage_error.h"
#include "frontend/capture/script_player.h"
#include "pc/clock.h"
#include "pc/frontend.h"
#include "pc/machine.h"

namespace app {

struct FrontendRequest {
  std::string name;   // "sdl", "terminal", "headless", or empty for the automatic choice
  bool mouse = true;  // false with --no-mouse
  frontend::ScriptPlayer* script = nullptr;  // keys from --keys / --keys-file
  std::string terminalGraphics = "auto";     // --terminal-graphics
  std::string windowScale = "sharp";         // --window-scale
};

// The names --terminal-graphics and --window-scale take, the default first.
inline const std::vector<std::string> kTerminalGraphicsNames = {"auto", "sixel", "kitty", "symbols",
                                                                "halfblocks"};
inline const std::vector<std::string> kWindowScaleNames = {"sharp", "whole"};

struct ChosenFrontend {
  std::unique_ptr<pc::Frontend> frontend;
  pc::MouseSetup mouse = pc::MouseSetup::none;
  pc::Clock::Kind clock = pc::Clock::Kind::real;
};

// Throws UsageError when the named frontend is not available or none can run.
ChosenFrontend chooseFrontend(const FrontendRequest& request);

}  // namespace app
