#pragma once
// The pull-down menu's six appearance settings, each with a setter that stores the
// new value and returns the old one.
#include <cstdint>

extern std::int16_t menuBarAttr, menuTitleSelAttr, menuFrameStyle, menuFrameAttr, menuItemAttr,
    menuItemSelAttr;

std::int16_t setMenuBarAttr(std::int16_t value);
std::int16_t setMenuTitleSelAttr(std::int16_t value);
std::int16_t setMenuFrameStyle(std::int16_t value);
std::int16_t setMenuFrameAttr(std::int16_t value);
std::int16_t setMenuItemAttr(std::int16_t value);
std::int16_t setMenuItemSelAttr(std::int16_t value);

// Sets the defaults for monoScreen; runs after initTools.
void initPullDownMenu();
