#include "frontend/common/script_player.h"

#include <thread>

#include "frontend/common/screen_capture.h"

namespace frontend {

bool ScriptPlayer::playUntilInput(pc::Machine& machine) {
  if (releasePending_) {
    machine.mouse.setButtons(0);
    releasePending_ = false;
  }
  while (next_ < tokens_.size()) {
    const KeyToken& token = tokens_[next_++];
    switch (token.kind) {
      case KeyToken::Kind::key:
        machine.keyboard.push(token.key);
        return true;
      case KeyToken::Kind::mouse:
        machine.mouse.move(token.dx, token.dy);
        return true;
      case KeyToken::Kind::click:
        machine.mouse.click(token.buttons);
        releasePending_ = true;
        return true;
      case KeyToken::Kind::wait:
        // A real clock cannot be moved: the pause is waited out.
        if (machine.clock.kind() == pc::Clock::Kind::real) {
          std::this_thread::sleep_for(std::chrono::milliseconds(token.milliseconds));
        } else {
          machine.clock.advance(std::chrono::milliseconds(token.milliseconds));
        }
        break;
      case KeyToken::Kind::snap:
        writeScreenshot(machine, token.path);
        break;
      case KeyToken::Kind::text:
        writeTextCapture(machine, token.path);
        break;
    }
  }
  return false;
}

std::vector<std::string> capturePaths(const std::vector<KeyToken>& tokens) {
  std::vector<std::string> paths;
  for (const KeyToken& token : tokens) {
    if (token.kind == KeyToken::Kind::snap || token.kind == KeyToken::Kind::text) {
      paths.push_back(token.path);
    }
  }
  return paths;
}

}  // namespace frontend
