#include "ttools/keys.h"

#include "pc/cp437.h"
#include "pc/keyboard.h"

std::string keyEsc, keyEnter, keyRight, keyLeft, keyUp, keyDown, keyHome, keyEnd, keyDel, keyIns,
    keyCtrlRight, keyCtrlLeft, keyCtrlHome, keyCtrlEnd, keyPgUp, keyPgDn, keyCtrlPgUp, keyCtrlPgDn,
    keyBackspace, keyTab, keyCtrlP, keyCtrlY, keyCtrlW, keyCtrlN, keyCtrlT, keyCtrlR, keyCtrlF,
    keyCtrlL, keyCtrlB, keyCtrlE, keyCtrlS, keyCtrlJ, keyAltX, keyF1, keyF2, keyF3, keyF4, keyF5,
    keyF6, keyF7, keyF8, keyF9, keyF10;

std::string textChars, numberChars, yesNoChars, separatorChars;

namespace {

std::string plainKey(char code) {
  return std::string(1, code);
}

}  // namespace

void setKeyCodes() {
  using pc::extendedKey;
  keyEsc = plainKey(27);
  keyEnter = plainKey(13);
  keyRight = extendedKey(77);
  keyLeft = extendedKey(75);
  keyUp = extendedKey(72);
  keyDown = extendedKey(80);
  keyHome = extendedKey(71);
  keyEnd = extendedKey(79);
  keyDel = extendedKey(83);
  keyIns = extendedKey(82);
  keyCtrlRight = extendedKey(116);
  keyCtrlLeft = extendedKey(115);
  keyCtrlHome = extendedKey(119);
  keyCtrlEnd = extendedKey(117);
  keyPgUp = extendedKey(73);
  keyPgDn = extendedKey(81);
  keyCtrlPgUp = extendedKey(132);
  keyCtrlPgDn = extendedKey(118);
  keyBackspace = plainKey(8);
  keyTab = plainKey(9);
  keyCtrlP = plainKey(16);
  keyCtrlY = plainKey(25);
  keyCtrlW = plainKey(23);
  keyCtrlN = plainKey(14);
  keyCtrlT = plainKey(20);
  keyCtrlR = plainKey(18);
  keyCtrlF = plainKey(6);
  keyCtrlL = plainKey(12);
  keyCtrlB = plainKey(2);
  keyCtrlE = plainKey(5);
  keyCtrlS = plainKey(19);
  keyCtrlJ = plainKey(10);
  keyAltX = extendedKey(45);
  std::string* functionKeys[] = {&keyF1, &keyF2, &keyF3, &keyF4, &keyF5,
                                 &keyF6, &keyF7, &keyF8, &keyF9, &keyF10};
  unsigned char scanCode = 59;  // F1 to F10 have the scan codes 59 to 68
  for (std::string* key : functionKeys) *key = extendedKey(scanCode++);
}

void setCharacterSets() {
  // § is code 21 in code page 437.
  textChars = pc::cp437(
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789äöüÄÖÜß"
      ",.-+#'<;:_*^!§$%&/()[]=?`>\\ \"");
  numberChars = "1234567890.- ";
  yesNoChars = "jn";
  separatorChars = pc::cp437(",;.:!§$%&/()[]=?<>#^+-*_\\' \"");
}
