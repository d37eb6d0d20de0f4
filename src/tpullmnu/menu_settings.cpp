#include "tpullmnu/menu_settings.h"

#include <utility>

#include "ttools/ttools.h"

std::int16_t menuBarAttr, menuTitleSelAttr, menuFrameStyle, menuFrameAttr, menuItemAttr,
    menuItemSelAttr;

std::int16_t setMenuBarAttr(std::int16_t value) {
  return std::exchange(menuBarAttr, value);
}
std::int16_t setMenuTitleSelAttr(std::int16_t value) {
  return std::exchange(menuTitleSelAttr, value);
}
std::int16_t setMenuFrameStyle(std::int16_t value) {
  return std::exchange(menuFrameStyle, value);
}
std::int16_t setMenuFrameAttr(std::int16_t value) {
  return std::exchange(menuFrameAttr, value);
}
std::int16_t setMenuItemAttr(std::int16_t value) {
  return std::exchange(menuItemAttr, value);
}
std::int16_t setMenuItemSelAttr(std::int16_t value) {
  return std::exchange(menuItemSelAttr, value);
}

void initPullDownMenu() {
  setMenuBarAttr(0x70);                             // black on light grey
  setMenuTitleSelAttr(0x07);                        // light grey on black
  setMenuFrameStyle(1);                             // single horizontal, double vertical lines
  setMenuFrameAttr(monoScreen != 0 ? 0x70 : 0x74);  // red on light grey in colour
  setMenuItemAttr(0x70);
  setMenuItemSelAttr(0x07);
}
