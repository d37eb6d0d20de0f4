#pragma once
// The program's own machine-level calls, the only way its folders reach the emulated
// PC: the interrupt call (11h equipment, 21h DOS, 33h mouse), bytes of emulated
// memory (text memory, the data segment, the interrupt table), the DOS console, and
// waiting for input. They work on the machine bound with display::bindMachine().
#include <cstdint>
#include <string_view>

#include "pc/interface/registers.h"

namespace display {

void callInterrupt(std::uint8_t number, const pc::Registers& in, pc::Registers& out);

std::uint8_t peekByte(std::uint16_t segment, std::uint16_t offset);
void pokeByte(std::uint16_t segment, std::uint16_t offset, std::uint8_t value);

// Text the program writes to the DOS console, shown once the frontend has finished.
void writeConsole(std::string_view text);

// Hands control to the frontend until a key or a mouse change arrives.
void waitForInput();

}  // namespace display
