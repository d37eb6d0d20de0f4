// The page's keys and mouse before they reach the machine: keydown events (key, code,
// modifiers as the browser reports them) become the DOS key codes the window gives
// for the same keys, and the queue of events the page holds while the program runs.
#include <gtest/gtest.h>

#include "frontend/key_codes.h"
#include "frontend/web/input/dom_keys.h"
#include "frontend/web/input/page_input.h"

namespace {

using frontend::web::DomKeyEvent;
using frontend::web::PageEvent;
using frontend::web::PageInput;
using frontend::web::translateDomKey;
using frontend_test::altLetter;
using namespace pc::bios;
using frontend_test::ch;
using frontend_test::ext;
using Keys = frontend_test::KeyCodes;

enum Modifier { none = 0, ctrl = 1, alt = 2, shift = 4, altGraph = 8 };

struct KeyCase {
  const char* name;
  const char* key;
  const char* code;
  int modifiers;
  Keys keys;
};

DomKeyEvent eventOf(const KeyCase& c) {
  return {c.key,
          c.code,
          (c.modifiers & ctrl) != 0,
          (c.modifiers & alt) != 0,
          (c.modifiers & shift) != 0,
          (c.modifiers & altGraph) != 0};
}

TEST(WebKeys, KeydownEventsBecomeDosKeyCodes) {
  const KeyCase cases[] = {
      {"up", "ArrowUp", "ArrowUp", none, {ext(kUp)}},
      {"down", "ArrowDown", "ArrowDown", none, {ext(kDown)}},
      {"left", "ArrowLeft", "ArrowLeft", none, {ext(kLeft)}},
      {"right", "ArrowRight", "ArrowRight", none, {ext(kRight)}},
      {"home", "Home", "Home", none, {ext(kHome)}},
      {"end", "End", "End", none, {ext(kEnd)}},
      {"pgup", "PageUp", "PageUp", none, {ext(kPgUp)}},
      {"pgdn", "PageDown", "PageDown", none, {ext(kPgDn)}},
      {"ins", "Insert", "Insert", none, {ext(kIns)}},
      {"del", "Delete", "Delete", none, {ext(kDel)}},
      {"f1", "F1", "F1", none, {ext(kF1)}},
      {"f10", "F10", "F10", none, {ext(functionKeyScan(10))}},
      {"f11", "F11", "F11", none, {ext(kF11)}},
      {"f12", "F12", "F12", none, {ext(kF12)}},
      {"ctrl+left", "ArrowLeft", "ArrowLeft", ctrl, {ext(kCtrlLeft)}},
      {"ctrl+right", "ArrowRight", "ArrowRight", ctrl, {ext(kCtrlRight)}},
      {"ctrl+home", "Home", "Home", ctrl, {ext(kCtrlHome)}},
      {"ctrl+end", "End", "End", ctrl, {ext(kCtrlEnd)}},
      {"ctrl+pgup", "PageUp", "PageUp", ctrl, {ext(kCtrlPgUp)}},
      {"ctrl+pgdn", "PageDown", "PageDown", ctrl, {ext(kCtrlPgDn)}},
      {"enter", "Enter", "Enter", none, {ch(kEnter)}},
      {"keypad enter", "Enter", "NumpadEnter", none, {ch(kEnter)}},
      {"esc", "Escape", "Escape", none, {ch(kEsc)}},
      {"backspace", "Backspace", "Backspace", none, {ch(kBackspace)}},
      {"tab", "Tab", "Tab", none, {ch(kTab)}},
      {"shift+tab", "Tab", "Tab", shift, {ext(kShiftTab)}},
      {"ctrl+a", "a", "KeyA", ctrl, {ch(1)}},
      {"ctrl+shift+t", "T", "KeyT", ctrl | shift, {ch(20)}},
      {"ctrl+y on a German layout (the key where US has z)", "y", "KeyZ", ctrl, {ch(25)}},
      {"ctrl with a digit types nothing", "1", "Digit1", ctrl, {}},
      {"alt+x by its place", "x", "KeyX", alt, {altLetter('x')}},
      {"alt+z on a German layout is the key where US has y", "z", "KeyY", alt, {altLetter('y')}},
      {"a letter", "a", "KeyA", none, {"a"}},
      {"a capital", "A", "KeyA", shift, {"A"}},
      {"space", " ", "Space", none, {" "}},
      {"keypad 8 with num lock: the digit", "8", "Numpad8", none, {"8"}},
      {"keypad 8 without num lock is up", "ArrowUp", "Numpad8", none, {ext(kUp)}},
      {"keypad point without num lock is del", "Delete", "NumpadDecimal", none, {ext(kDel)}},
      {"altgr+q on a German layout types @", "@", "KeyQ", altGraph, {"@"}},
      {"altgr reported as ctrl+alt types @ too", "@", "KeyQ", ctrl | alt | altGraph, {"@"}},
      {"ä", "ä", "Quote", none, {ch(132)}},
      {"ö", "ö", "Semicolon", none, {ch(148)}},
      {"ü", "ü", "BracketLeft", none, {ch(129)}},
      {"Ä", "Ä", "Quote", shift, {ch(142)}},
      {"Ö", "Ö", "Semicolon", shift, {ch(153)}},
      {"Ü", "Ü", "BracketLeft", shift, {ch(154)}},
      {"ß", "ß", "Minus", none, {ch(225)}},
      {"§", "§", "Digit3", shift, {ch(21)}},
      {"é", "é", "KeyE", none, {ch(130)}},
      {"a dead key alone types nothing", "Dead", "Equal", none, {}},
      {"€ has no code page 437 form", "€", "KeyE", altGraph, {}},
      {"glyphs of control codes are not control keys", "♪", "KeyM", none, {}},
      {"a modifier alone", "Shift", "ShiftLeft", shift, {}},
      {"an unnamed key", "Unidentified", "", none, {}},
      {"F13 is no BIOS key", "F13", "F13", none, {}},
      {"F0 is no key", "F0", "", none, {}},
      {"a name that only starts like F1", "F1x", "", none, {}},
  };
  for (const KeyCase& c : cases) {
    const auto result = translateDomKey(eventOf(c));
    EXPECT_EQ(result.keys, c.keys) << c.name;
    EXPECT_EQ(result.taken(), !c.keys.empty()) << c.name;
    EXPECT_FALSE(result.toggleFullScreen) << c.name;
  }
}

TEST(WebKeys, AltEnterSwitchesFullScreenInsteadOfTypingEnter) {
  const auto result = translateDomKey({"Enter", "Enter", false, true, false, false});
  EXPECT_TRUE(result.toggleFullScreen);
  EXPECT_TRUE(result.keys.empty());
  EXPECT_TRUE(result.taken());
}

PageEvent motion(double dx, double dy) {
  PageEvent event;
  event.kind = PageEvent::Kind::motion;
  event.dx = dx;
  event.dy = dy;
  return event;
}

PageEvent keys(Keys codes) {
  PageEvent event;
  event.keys = std::move(codes);
  return event;
}

TEST(WebPageInput, MotionAddsUpBetweenOtherEventsAndKeepsItsOrder) {
  PageInput input;
  input.push(motion(1.5, 2));
  input.push(motion(2, -3));
  input.push(keys({"a"}));
  input.push(motion(4, 0));
  ASSERT_EQ(input.pending(), 3u);
  const auto events = input.takeAll();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].kind, PageEvent::Kind::motion);
  EXPECT_DOUBLE_EQ(events[0].dx, 3.5);
  EXPECT_DOUBLE_EQ(events[0].dy, -1);
  EXPECT_EQ(events[1].keys, Keys{"a"});
  EXPECT_DOUBLE_EQ(events[2].dx, 4);
  EXPECT_EQ(input.pending(), 0u);
}

TEST(WebPageInput, AFullQueueDropsWhatComesAfter) {
  PageInput input;
  for (std::size_t i = 0; i < PageInput::kLimit + 10; ++i) input.push(keys({std::to_string(i)}));
  EXPECT_EQ(input.pending(), PageInput::kLimit);
  const auto events = input.takeAll();
  EXPECT_EQ(events.back().keys, Keys{std::to_string(PageInput::kLimit - 1)});
}

TEST(WebPageInput, ARedrawIsAskedOnce) {
  PageInput input;
  EXPECT_FALSE(input.takeRedraw());
  input.askRedraw();
  input.askRedraw();
  EXPECT_TRUE(input.takeRedraw());
  EXPECT_FALSE(input.takeRedraw());
}

}  // namespace
