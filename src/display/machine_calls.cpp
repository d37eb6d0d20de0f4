/*
 * Forwards interrupt calls, memory bytes, console text and waits for input to the bound machine.
 * It keeps no state of its own, and every call throws std::logic_error until bindMachine has run.
 */
#include "display/machine_calls.h"

#include "display/bound_machine.h"
#include "display/display.h"

namespace display {

void callInterrupt(std::uint8_t number, const pc::Registers& in, pc::Registers& out) {
  machine().callInterrupt(number, in, out);
}

std::uint8_t peekByte(std::uint16_t segment, std::uint16_t offset) {
  return machine().memory.read8(segment, offset);
}

void pokeByte(std::uint16_t segment, std::uint16_t offset, std::uint8_t value) {
  machine().memory.write8(segment, offset, value);
}

void writeConsole(std::string_view text) {
  machine().consoleOutput += text;
}

void waitForInput() {
  machine().pump(std::nullopt);
}

}  // namespace display
