#include "frontend/capture/script_player.h"

#include <algorithm>

#include "frontend/capture/screen_capture.h"

namespace frontend {

bool ScriptPlayer::playUntilInput(pc::Machine& machine) {
  if (releasePending_) {
    machine.mouse.setButtons(0);
    releasePending_ = false;
  }
  while (!pausing(machine) && findStep()) {
    if (playStep(machine)) return true;
  }
  return false;
}

bool ScriptPlayer::pausing(const pc::Machine& machine) {
  if (pauseEnd_ && *pauseEnd_ <= machine.clock.now()) pauseEnd_.reset();
  return pauseEnd_.has_value();
}

std::optional<std::chrono::milliseconds> ScriptPlayer::pauseLeft(const pc::Machine& machine) const {
  if (!pauseEnd_) return std::nullopt;
  return std::max(*pauseEnd_ - machine.clock.now(), pc::Clock::Duration(0));
}

// Moves on to the token whose step comes next; false when the script is over.
bool ScriptPlayer::findStep() {
  while (!token_ || repetition_ == token_->repeat || token_->steps == 0) {
    token_ = readToken(script_.text(), nextToken_);
    repetition_ = 0;
    character_ = 0;
    if (!token_) return false;
  }
  return true;
}

// Plays one step of the token; true when it gave the machine input.
bool ScriptPlayer::playStep(pc::Machine& machine) {
  const KeyToken& token = *token_;
  if (token.kind == KeyToken::Kind::typed) {
    machine.keyboard.push(typedKeyCode(token.typed, character_));
    if (character_ == token.typed.size()) {
      character_ = 0;
      ++repetition_;
    }
    return true;
  }
  ++repetition_;
  switch (token.kind) {
    case KeyToken::Kind::key:
      machine.keyboard.push(std::string(token.key));
      return true;
    case KeyToken::Kind::mouse:
      machine.mouse.move(token.dx, token.dy);
      return true;
    case KeyToken::Kind::click:
      machine.mouse.click(token.buttons);
      releasePending_ = true;
      return true;
    case KeyToken::Kind::wait:
      // A real clock cannot be moved: the frontend waits the pause out.
      if (machine.clock.kind() == pc::Clock::Kind::real) {
        pauseEnd_ = machine.clock.now() + std::chrono::milliseconds(token.milliseconds);
      } else {
        machine.clock.advance(std::chrono::milliseconds(token.milliseconds));
      }
      return false;
    case KeyToken::Kind::snap:
      writeScreenshot(machine, std::string(token.path));
      return false;
    case KeyToken::Kind::text:
      writeTextCapture(machine, std::string(token.path));
      return false;
    case KeyToken::Kind::typed:
      break;
  }
  return false;
}

}  // namespace frontend
