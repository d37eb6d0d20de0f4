#include "tstdlib/wait_key.h"

#include <optional>

#include "display/display.h"
#include "display/machine_calls.h"
#include "tmouse/TMOUSE.h"
#include "tstdlib/error_trap.h"
#include "ttools/ttools.h"

namespace {

constexpr std::int16_t kRestX = 300, kRestY = 100;
constexpr std::int16_t kDeadZone = 8;
constexpr std::int16_t kLeftButton = 1;

std::string readKeyOrMouse() {
  setMousePosition(kRestX, kRestY);
  for (;;) {
    std::int16_t x = 0, y = 0, buttons = 0;
    getMouseState(x, y, buttons);
    std::string key = mouseKeyFor(static_cast<std::int16_t>(x - kRestX),
                                  static_cast<std::int16_t>(y - kRestY), buttons);
    if (key.empty()) key = display::readKeyNoWait();
    if (!key.empty()) return key;
    display::waitForInput();  // blocks until a key or a mouse change arrives
  }
}

}  // namespace

std::string mouseKeyFor(std::int16_t dx, std::int16_t dy, std::int16_t buttons) {
  std::string key;
  if (dx > kDeadZone) key = keyRight;
  if (dx < -kDeadZone) key = keyLeft;
  if (dy > kDeadZone) key = keyDown;
  if (dy < -kDeadZone) key = keyUp;
  if (!key.empty() || buttons == 0) return key;
  return buttons == kLeftButton ? mouseLeftKey : mouseRightKey;
}

std::string waitKey() {
  return runInLibraryTrap([] {
    if (mouseInUse == 0) return display::readKeyWait();
    return readKeyOrMouse();
  });
}
