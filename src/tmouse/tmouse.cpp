#include "tmouse/TMOUSE.h"

#include "display/display.h"
#include "display/machine_calls.h"

std::int16_t mouseInUse = 0;
std::string mouseLeftKey, mouseRightKey;

namespace {

constexpr std::uint8_t kMouseInterrupt = 0x33;
constexpr std::uint16_t kMouseVector = 0x00CC;  // 4 * 33h in the interrupt table at 0000h
constexpr std::uint8_t kInterruptReturn = 0xCF;

enum : std::uint16_t { kReset = 0x00, kGetState = 0x03, kSetPosition = 0x04, kSetRatio = 0x0F };

pc::Registers callMouse(std::uint16_t function, std::uint16_t cx = 0, std::uint16_t dx = 0) {
  pc::Registers in, out;
  in.ax = function;
  in.cx = cx;
  in.dx = dx;
  display::callInterrupt(kMouseInterrupt, in, out);
  return out;
}

bool driverInstalled() {
  const auto word = [](std::uint16_t at) {
    return static_cast<std::uint16_t>(
        display::peekByte(0, at) | display::peekByte(0, static_cast<std::uint16_t>(at + 1)) << 8);
  };
  const std::uint16_t offset = word(kMouseVector);
  const std::uint16_t segment = word(kMouseVector + 2);
  if (segment == 0 && offset == 0) return false;
  return display::peekByte(segment, offset) != kInterruptReturn;
}

}  // namespace

std::int16_t mouseReset() {
  if (!driverInstalled()) return 0;
  return static_cast<std::int16_t>(callMouse(kReset).ax);
}

void setMouseInUse(std::int16_t flag) {
  mouseInUse = flag;
}

void setMouseButtonKeys(const std::string& leftKey, const std::string& rightKey) {
  mouseLeftKey = leftKey;
  mouseRightKey = rightKey;
}

void setMousePosition(std::int16_t x, std::int16_t y) {
  callMouse(kSetPosition, static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y));
}

void setMouseRatio(std::int16_t horizontal, std::int16_t vertical) {
  callMouse(kSetRatio, static_cast<std::uint16_t>(horizontal),
            static_cast<std::uint16_t>(vertical));
}

void getMouseState(std::int16_t& x, std::int16_t& y, std::int16_t& buttons) {
  const pc::Registers out = callMouse(kGetState);
  x = static_cast<std::int16_t>(out.cx);
  y = static_cast<std::int16_t>(out.dx);
  buttons = static_cast<std::int16_t>(out.bx & 3);
}
