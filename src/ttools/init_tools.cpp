#include "tmouse/TMOUSE.h"
#include "ttools/ttools.h"

std::int16_t monoScreen = 0;
std::int16_t insertCursorStart = 7, insertCursorStop = 7;
std::int16_t overwriteCursorStart = 4, overwriteCursorStop = 7;

namespace {

// Mickeys per 8 pixels: slows the mouse down for use as a joystick.
constexpr std::int16_t kMouseRatioX = 30, kMouseRatioY = 20;

void probeDisplayKind() {
  const bool mono = equipmentShowsMonochrome();
  monoScreen = mono ? 1 : 0;
  insertCursorStart = mono ? 11 : 7;
  insertCursorStop = mono ? 12 : 7;
  overwriteCursorStart = mono ? 7 : 4;
  overwriteCursorStop = mono ? 12 : 7;
}

void setUpMouse() {
  setMouseButtonKeys(keyEnter, keyEsc);
  setMouseInUse(mouseReset());
  if (mouseInUse != 0) setMouseRatio(kMouseRatioX, kMouseRatioY);
}

}  // namespace

void initTools() {
  setKeyCodes();
  setCharacterSets();
  probeDisplayKind();
  createWindowStore();
  setUpMouse();
}
