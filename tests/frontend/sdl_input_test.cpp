// The window frontend with SDL's dummy video driver: key and text events as SDL
// sends them arrive in the keyboard buffer as DOS key codes, each key once; the
// mouse reaches the program through the int 33h driver; closing the window ends.
#include <gtest/gtest.h>

#include <cstdlib>

#include "display/bound_machine.h"
#include "display/display.h"
#include "frontend/common/key_script.h"
#include "frontend/sdl/sdl_frontend.h"
#include "key_codes.h"
#include "pc/interface/failure.h"
#include "pc/interface/keyboard.h"
#include "pc/machine.h"
#include "tmouse/TMOUSE.h"

namespace {

using frontend::sdl::MouseUse;
using frontend::sdl::SdlFrontend;
using frontend_test::altLetter;
using namespace pc::bios;
using frontend_test::ch;
using frontend_test::ext;
using std::chrono::milliseconds;
using Keys = frontend_test::KeyCodes;

// One event as SDL delivers it: a key press, or text typed.
struct Event {
  SDL_Keycode sym = SDLK_UNKNOWN;
  SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN;
  Uint16 mod = KMOD_NONE;
  const char* text = nullptr;
};

Event key(SDL_Keycode sym, SDL_Scancode scancode, Uint16 mod = KMOD_NONE) {
  return {sym, scancode, mod, nullptr};
}
Event text(const char* typed) {
  return {SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN, KMOD_NONE, typed};
}

void push(const Event& e) {
  SDL_Event event{};
  if (e.text != nullptr) {
    event.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, e.text, sizeof event.text.text);
  } else {
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = e.sym;
    event.key.keysym.scancode = e.scancode;
    event.key.keysym.mod = e.mod;
  }
  SDL_PushEvent(&event);
}

Keys drain(pc::Keyboard& keyboard) {
  Keys keys;
  while (!keyboard.empty()) keys.push_back(keyboard.pop());
  return keys;
}

class SdlWindow : public testing::Test {
 protected:
  static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }

  SdlWindow() : window(nullptr, MouseUse::installed) {}

  Keys keysFor(const std::vector<Event>& events) {
    for (const Event& e : events) push(e);
    window.pump(machine, milliseconds(0));
    return drain(machine.keyboard);
  }

  pc::Machine machine{pc::MachineConfig{.clock = pc::Clock::Kind::real}};
  SdlFrontend window;
};

struct KeyCase {
  const char* name;
  std::vector<Event> events;
  Keys keys;
};

TEST_F(SdlWindow, KeyAndTextEventsBecomeDosKeyCodes) {
  const KeyCase cases[] = {
      {"up", {key(SDLK_UP, SDL_SCANCODE_UP)}, {ext(kUp)}},
      {"down", {key(SDLK_DOWN, SDL_SCANCODE_DOWN)}, {ext(kDown)}},
      {"left", {key(SDLK_LEFT, SDL_SCANCODE_LEFT)}, {ext(kLeft)}},
      {"right", {key(SDLK_RIGHT, SDL_SCANCODE_RIGHT)}, {ext(kRight)}},
      {"home", {key(SDLK_HOME, SDL_SCANCODE_HOME)}, {ext(kHome)}},
      {"end", {key(SDLK_END, SDL_SCANCODE_END)}, {ext(kEnd)}},
      {"pgup", {key(SDLK_PAGEUP, SDL_SCANCODE_PAGEUP)}, {ext(kPgUp)}},
      {"pgdn", {key(SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN)}, {ext(kPgDn)}},
      {"ins", {key(SDLK_INSERT, SDL_SCANCODE_INSERT)}, {ext(kIns)}},
      {"del", {key(SDLK_DELETE, SDL_SCANCODE_DELETE)}, {ext(kDel)}},
      {"f1", {key(SDLK_F1, SDL_SCANCODE_F1)}, {ext(kF1)}},
      {"f10", {key(SDLK_F10, SDL_SCANCODE_F10)}, {ext(functionKeyScan(10))}},
      {"ctrl+left", {key(SDLK_LEFT, SDL_SCANCODE_LEFT, KMOD_LCTRL)}, {ext(kCtrlLeft)}},
      {"ctrl+right", {key(SDLK_RIGHT, SDL_SCANCODE_RIGHT, KMOD_RCTRL)}, {ext(kCtrlRight)}},
      {"ctrl+home", {key(SDLK_HOME, SDL_SCANCODE_HOME, KMOD_LCTRL)}, {ext(kCtrlHome)}},
      {"ctrl+end", {key(SDLK_END, SDL_SCANCODE_END, KMOD_LCTRL)}, {ext(kCtrlEnd)}},
      {"ctrl+pgup", {key(SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, KMOD_LCTRL)}, {ext(kCtrlPgUp)}},
      {"ctrl+pgdn", {key(SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, KMOD_LCTRL)}, {ext(kCtrlPgDn)}},
      {"enter", {key(SDLK_RETURN, SDL_SCANCODE_RETURN)}, {ch(kEnter)}},
      {"keypad enter", {key(SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER)}, {ch(kEnter)}},
      {"esc", {key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE)}, {ch(kEsc)}},
      {"backspace", {key(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE)}, {ch(kBackspace)}},
      {"tab", {key(SDLK_TAB, SDL_SCANCODE_TAB)}, {ch(kTab)}},
      {"ctrl+a: a key event only", {key(SDLK_a, SDL_SCANCODE_A, KMOD_LCTRL)}, {ch(1)}},
      {"ctrl+t", {key(SDLK_t, SDL_SCANCODE_T, KMOD_RCTRL)}, {ch(20)}},
      {"ctrl+y on a German layout (the key where US has z)",
       {key(SDLK_y, SDL_SCANCODE_Z, KMOD_LCTRL)},
       {ch(25)}},
      {"alt+x: key and text event count once",
       {key(SDLK_x, SDL_SCANCODE_X, KMOD_LALT), text("x")},
       {altLetter('x')}},
      {"alt+x without a text event", {key(SDLK_x, SDL_SCANCODE_X, KMOD_LALT)}, {altLetter('x')}},
      {"alt+x, then x typed",
       {key(SDLK_x, SDL_SCANCODE_X, KMOD_LALT), text("x"), key(SDLK_x, SDL_SCANCODE_X), text("x")},
       {altLetter('x'), "x"}},
      {"a letter: key event and text", {key(SDLK_a, SDL_SCANCODE_A), text("a")}, {"a"}},
      {"space", {key(SDLK_SPACE, SDL_SCANCODE_SPACE), text(" ")}, {" "}},
      {"keypad 8 with num lock: the digit once",
       {key(SDLK_KP_8, SDL_SCANCODE_KP_8, KMOD_NUM), text("8")},
       {"8"}},
      {"keypad 8 without num lock is up", {key(SDLK_KP_8, SDL_SCANCODE_KP_8)}, {ext(kUp)}},
      {"keypad point without num lock is del",
       {key(SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD)},
       {ext(kDel)}},
      {"altgr+q on a German layout types @",
       {key(SDLK_q, SDL_SCANCODE_Q, KMOD_RALT), text("@")},
       {"@"}},
      {"ä", {key(SDLK_UNKNOWN, SDL_SCANCODE_APOSTROPHE), text("ä")}, {ch(132)}},
      {"ö", {text("ö")}, {ch(148)}},
      {"ü", {text("ü")}, {ch(129)}},
      {"Ä", {text("Ä")}, {ch(142)}},
      {"Ö", {text("Ö")}, {ch(153)}},
      {"Ü", {text("Ü")}, {ch(154)}},
      {"ß", {text("ß")}, {ch(225)}},
      {"§", {text("§")}, {ch(21)}},
      {"é from a dead key: text only", {text("é")}, {ch(130)}},
      {"an input method's word", {text("äb")}, {ch(132), "b"}},
      {"€ has no code page 437 form", {text("€")}, {}},
      {"glyphs of control codes are not control keys", {text("←♪↓¶")}, {}},
      {"alt+enter switches full screen instead",
       {key(SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT)},
       {}},
      {"a key repeat is another key",
       {key(SDLK_DOWN, SDL_SCANCODE_DOWN), key(SDLK_DOWN, SDL_SCANCODE_DOWN)},
       {ext(kDown), ext(kDown)}},
  };
  for (const KeyCase& c : cases) EXPECT_EQ(keysFor(c.events), c.keys) << c.name;
}

TEST_F(SdlWindow, TypeAheadComesBeforeTheWindowsKeys) {
  frontend::ScriptPlayer script(frontend::parseKeyScript("Up x"));
  SdlFrontend scripted(&script, MouseUse::none);
  push(key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE));
  for (int i = 0; i < 3; ++i) scripted.pump(machine, milliseconds(50));
  EXPECT_EQ(drain(machine.keyboard), (Keys{ext(kUp), "x", ch(kEsc)}));
}

TEST_F(SdlWindow, AWaitWithATimeLimitEndsWithoutInput) {
  window.pump(machine, milliseconds(20));
  EXPECT_TRUE(machine.keyboard.empty());
}

TEST_F(SdlWindow, ClosingTheWindowEndsTheProgramWithStatusZero) {
  for (const Uint32 type : {Uint32{SDL_QUIT}, Uint32{SDL_WINDOWEVENT}}) {
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // what the ended pump left behind
    SDL_Event event{};
    event.type = type;
    event.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&event);
    try {
      window.pump(machine, milliseconds(0));
      ADD_FAILURE() << "no end for event " << type;
    } catch (const pc::ProgramEnd& end) {
      EXPECT_EQ(end.status(), 0);
    }
  }
}

void pushMotion(int dx, int dy) {
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.xrel = dx;
  motion.motion.yrel = dy;
  SDL_PushEvent(&motion);
}

void pushButton(Uint32 type, Uint8 button) {
  SDL_Event press{};
  press.type = type;
  press.button.button = button;
  SDL_PushEvent(&press);
}

struct Position {
  std::int16_t x = 0, y = 0, buttons = 0;
};

Position mousePosition() {
  Position p;
  getMouseState(p.x, p.y, p.buttons);
  return p;
}

// Through TMOUSE, as the program sees the mouse: the pointer moves over the emulated
// screen as far as the host pointer moved over its picture, whatever the ratio.
TEST_F(SdlWindow, MouseMotionAndButtonsReachTheProgram) {
  struct Case {
    const char* name;
    int mode;
    int hostDx, hostDy;  // window pixels
    int dx, dy;          // dots of the driver's virtual screen
  };
  const Case cases[] = {
      // 640x480 shown at 640x480 in the 720x540 window: one pixel a dot.
      {"640x480", 12, 40, -24, 40, -24},
      // Text mode: 720x540 window pixels over the 640x200 virtual screen.
      {"text mode", 0, 72, 54, 64, 20},
  };
  display::bindMachine(machine);
  for (const Case& c : cases) {
    machine.setMode(c.mode, 0, 0);
    ASSERT_EQ(mouseReset(), -1) << c.name;
    setMouseRatio(30, 20);
    window.pump(machine, milliseconds(0));  // the picture is placed
    const Position before = mousePosition();
    pushMotion(c.hostDx, c.hostDy);
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
    window.pump(machine, milliseconds(0));
    const Position after = mousePosition();
    EXPECT_EQ(after.x - before.x, c.dx) << c.name;
    EXPECT_EQ(after.y - before.y, c.dy) << c.name;
    EXPECT_EQ(after.buttons, 2) << c.name << ": right button";
    pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT);
    window.pump(machine, milliseconds(0));
    EXPECT_EQ(mousePosition().buttons, 0) << c.name;
  }
}

TEST_F(SdlWindow, WithoutAMouseTheHostPointerIsLeftAlone) {
  pc::Machine noMouse{
      pc::MachineConfig{.mouse = pc::MouseSetup::none, .clock = pc::Clock::Kind::real}};
  SdlFrontend plain(nullptr, MouseUse::none);
  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button.button = SDL_BUTTON_LEFT;
  SDL_PushEvent(&press);
  plain.pump(noMouse, milliseconds(0));
  EXPECT_EQ(noMouse.mouse.buttons(), 0);
}

}  // namespace

namespace {

// The host pointer shows over the window while the program waits without reading the
// mouse, and hides while it reads the mouse before each wait (a look at the keys in
// between does not count).
TEST_F(SdlWindow, TheHostPointerShowsUnlessTheProgramReadsTheMouse) {
  display::bindMachine(machine);
  ASSERT_EQ(mouseReset(), -1);
  window.pump(machine, milliseconds(1));
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE) << "a wait without the mouse";
  for (int wait = 0; wait < 2; ++wait) {
    mousePosition();
    window.pump(machine, milliseconds(0));
    window.pump(machine, milliseconds(1));
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE) << "wait " << wait << " reading the mouse";
  }
  window.pump(machine, milliseconds(1));
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE) << "mouse input off again";
}

}  // namespace
