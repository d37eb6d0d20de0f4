// waitKey: the keyboard alone when mouse input is off; with it on, the mouse as a
// joystick round (300, 100). Input arrives through a frontend that plays one event
// per blocking pump, so a reader that spins instead of blocking gets nothing.
#include <gtest/gtest.h>

#include "tmouse/TMOUSE.h"
#include "ttools_screen.h"

namespace {

using toolkit_testing::ScriptedFrontend;
using toolkit_testing::ToolkitPc;

TEST(MouseKeys, DecisionTable) {
  ToolkitPc pc;
  struct Row {
    std::int16_t dx, dy, buttons;
    std::string expected;
    const char* name;
  };
  const Row rows[] = {
      {9, 0, 0, keyRight, "right"},
      {-9, 0, 0, keyLeft, "left"},
      {0, 9, 0, keyDown, "down"},
      {0, -9, 0, keyUp, "up"},
      {9, 9, 0, keyDown, "vertical wins over horizontal"},
      {-9, -9, 0, keyUp, "vertical wins, other way"},
      {8, -8, 0, "", "8 pixels are not enough"},
      {0, 0, 1, keyEnter, "left button"},
      {0, 0, 2, keyEsc, "right button"},
      {0, 0, 3, keyEsc, "both buttons"},
      {9, 0, 1, keyRight, "movement wins over a button"},
      {0, 0, 0, "", "nothing"},
  };
  for (const Row& row : rows)
    EXPECT_EQ(mouseKeyFor(row.dx, row.dy, row.buttons), row.expected) << row.name;
}

// Mouse input on; mouse ratio 30 x 20 mickeys per 8 pixels, as initTools sets it.
TEST(WaitKey, MouseRules) {
  const ToolkitPc keyTables;  // the key codes the rows expect come from initTools
  using Event = ScriptedFrontend::Event;
  const auto move = [](int mickeysX, int mickeysY) -> Event {
    return [=](pc::Machine& machine) { machine.mouse.move(mickeysX, mickeysY); };
  };
  const auto press = [](std::uint16_t buttons) -> Event {
    return [=](pc::Machine& machine) { machine.mouse.setButtons(buttons); };
  };
  const auto key = [](std::string code) -> Event {
    return [=](pc::Machine& machine) { machine.keyboard.push(code); };
  };
  struct Row {
    const char* name;
    std::vector<Event> events;
    std::string expected;
  };
  const Row rows[] = {
      {"9 pixels right", {move(34, 0)}, keyRight},
      {"9 right and 9 down", {move(34, 23)}, keyDown},
      {"9 left", {move(-34, 0)}, keyLeft},
      {"9 up", {move(0, -23)}, keyUp},
      {"a small movement, then more of it", {move(30, 0), move(4, 0)}, keyRight},
      {"left click", {press(1)}, mouseLeftKey},
      {"right click", {press(2)}, mouseRightKey},
      {"both buttons", {press(3)}, mouseRightKey},
      {"a key", {key("q")}, "q"},
      {"8 pixels, then a key", {move(30, 20), key("q")}, "q"},
  };
  for (const Row& row : rows) {
    ToolkitPc pc;
    ASSERT_NE(mouseInUse, 0);
    ScriptedFrontend frontend;
    for (const Event& event : row.events) frontend.add(event);
    pc.machine.frontend = &frontend;
    EXPECT_EQ(waitKey(), row.expected) << row.name;
    EXPECT_EQ(frontend.blockingPumps(), int(row.events.size())) << row.name;
  }
}

TEST(WaitKey, EachCallStartsFromTheRestPoint) {
  ToolkitPc pc;
  ScriptedFrontend frontend;
  frontend.add([](pc::Machine& machine) { machine.mouse.move(200, 0); });  // far to the right
  pc.machine.frontend = &frontend;
  EXPECT_EQ(waitKey(), keyRight);
  pc.machine.keyboard.push("x");
  EXPECT_EQ(waitKey(), "x");  // the mouse is back at (300, 100): no second keyRight
  EXPECT_EQ(pc.machine.mouse.x(), 300);
  EXPECT_EQ(pc.machine.mouse.y(), 100);
}

// A scripted click is one press and one release: the next waitKey waits for new input
// instead of returning the button's key again.
TEST(WaitKey, AClickIsReadOnce) {
  ToolkitPc pc;
  ScriptedFrontend frontend;
  frontend.add([](pc::Machine& machine) { machine.mouse.click(1); });
  frontend.add([](pc::Machine& machine) { machine.keyboard.push("k"); });
  pc.machine.frontend = &frontend;
  EXPECT_EQ(waitKey(), mouseLeftKey);
  EXPECT_EQ(waitKey(), "k");
  EXPECT_EQ(frontend.blockingPumps(), 2);
}

TEST(WaitKey, MouseOffIgnoresTheMouse) {
  ToolkitPc pc;
  setMouseInUse(0);
  setMousePosition(500, 150);
  pc.machine.mouse.setButtons(1);
  ScriptedFrontend frontend;
  frontend.add([](pc::Machine& machine) { machine.mouse.move(100, 100); });
  frontend.add([](pc::Machine& machine) { machine.keyboard.push("k"); });
  pc.machine.frontend = &frontend;
  EXPECT_EQ(waitKey(), "k");
  EXPECT_EQ(frontend.blockingPumps(), 2);
  EXPECT_EQ(pc.machine.mouse.x(), 500 + 100 * 8 / 30);  // never moved back to the rest point
}

TEST(WaitKey, KeysRunningOutEndTheWait) {
  ToolkitPc pc;  // no frontend: nothing can arrive
  EXPECT_THROW(waitKey(), pc::InputExhausted);
  setMouseInUse(0);
  EXPECT_THROW(waitKey(), pc::InputExhausted);
}

}  // namespace
