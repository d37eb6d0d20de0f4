#include "pc/memory.h"

namespace pc {

Memory::Memory() : bytes_(kSize, 0) {}

std::uint16_t Memory::read16(std::uint16_t segment, std::uint16_t offset) const {
  return static_cast<std::uint16_t>(read8(segment, offset) |
                                    (read8(segment, static_cast<std::uint16_t>(offset + 1)) << 8));
}

void Memory::write16(std::uint16_t segment, std::uint16_t offset, std::uint16_t value) {
  write8(segment, offset, static_cast<std::uint8_t>(value & 0xFF));
  write8(segment, static_cast<std::uint16_t>(offset + 1), static_cast<std::uint8_t>(value >> 8));
}

}  // namespace pc
