#include "ttools/keys.h"

#include "pc/interface/cp437.h"
#include "pc/interface/keyboard.h"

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

std::string ctrlKey(char capital) {
  return plainKey(pc::bios::ctrlLetter(capital));
}

}  // namespace

void setKeyCodes() {
  using namespace pc::bios;
  using pc::extendedKey;
  keyEsc = plainKey(kEsc);
  keyEnter = plainKey(kEnter);
  keyRight = extendedKey(kRight);
  keyLeft = extendedKey(kLeft);
  keyUp = extendedKey(kUp);
  keyDown = extendedKey(kDown);
  keyHome = extendedKey(kHome);
  keyEnd = extendedKey(kEnd);
  keyDel = extendedKey(kDel);
  keyIns = extendedKey(kIns);
  keyCtrlRight = extendedKey(kCtrlRight);
  keyCtrlLeft = extendedKey(kCtrlLeft);
  keyCtrlHome = extendedKey(kCtrlHome);
  keyCtrlEnd = extendedKey(kCtrlEnd);
  keyPgUp = extendedKey(kPgUp);
  keyPgDn = extendedKey(kPgDn);
  keyCtrlPgUp = extendedKey(kCtrlPgUp);
  keyCtrlPgDn = extendedKey(kCtrlPgDn);
  keyBackspace = plainKey(kBackspace);
  keyTab = plainKey(kTab);
  keyCtrlP = ctrlKey('P');
  keyCtrlY = ctrlKey('Y');
  keyCtrlW = ctrlKey('W');
  keyCtrlN = ctrlKey('N');
  keyCtrlT = ctrlKey('T');
  keyCtrlR = ctrlKey('R');
  keyCtrlF = ctrlKey('F');
  keyCtrlL = ctrlKey('L');
  keyCtrlB = ctrlKey('B');
  keyCtrlE = ctrlKey('E');
  keyCtrlS = ctrlKey('S');
  keyCtrlJ = ctrlKey('J');
  keyAltX = extendedKey(kLetterScan['x' - 'a']);
  std::string* functionKeys[] = {&keyF1, &keyF2, &keyF3, &keyF4, &keyF5,
                                 &keyF6, &keyF7, &keyF8, &keyF9, &keyF10};
  int number = 1;
  for (std::string* key : functionKeys) *key = extendedKey(functionKeyScan(number++));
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
