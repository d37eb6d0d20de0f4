#pragma once
// Key codes and character sets, program-wide, set by initTools. A key code is one
// character for an ordinary key, or character 0 followed by the scan code for an
// extended key; a set of keys or characters is written one after the other and read
// key code by key code (the window library's keyInSet), so an ordinary key never
// matches a scan code.
#include <string>

extern std::string keyEsc, keyEnter, keyRight, keyLeft, keyUp, keyDown, keyHome, keyEnd, keyDel,
    keyIns, keyCtrlRight, keyCtrlLeft, keyCtrlHome, keyCtrlEnd, keyPgUp, keyPgDn, keyCtrlPgUp,
    keyCtrlPgDn, keyBackspace, keyTab, keyCtrlP, keyCtrlY, keyCtrlW, keyCtrlN, keyCtrlT, keyCtrlR,
    keyCtrlF, keyCtrlL, keyCtrlB, keyCtrlE, keyCtrlS, keyCtrlJ, keyAltX, keyF1, keyF2, keyF3, keyF4,
    keyF5, keyF6, keyF7, keyF8, keyF9, keyF10;

// What a German keyboard types as text (98 characters).
extern std::string textChars;
// Digits, point, minus and blank.
extern std::string numberChars;
extern std::string yesNoChars;
// Word boundaries for word steps (28 characters).
extern std::string separatorChars;

// Sets the 43 key codes.
void setKeyCodes();
// Sets the four character sets.
void setCharacterSets();
