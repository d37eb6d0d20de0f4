#pragma once
// The real-mode address space the program touches: the interrupt table at
// 0000:0000, text memory at B000h (monochrome) and B800h (colour). Every access is
// wrapped to 20 bits like a real-mode address, so nothing can write outside it.
#include <cstdint>
#include <span>
#include <vector>

namespace pc {

class Memory {
 public:
  static constexpr std::uint32_t kSize = 0x100000;

  Memory();

  static std::uint32_t linear(std::uint16_t segment, std::uint16_t offset) {
    return ((std::uint32_t{segment} << 4) + offset) & (kSize - 1);
  }

  std::uint8_t read8(std::uint16_t segment, std::uint16_t offset) const {
    return bytes_[linear(segment, offset)];
  }
  void write8(std::uint16_t segment, std::uint16_t offset, std::uint8_t value) {
    bytes_[linear(segment, offset)] = value;
    ++generation_;
  }
  std::uint16_t read16(std::uint16_t segment, std::uint16_t offset) const;
  void write16(std::uint16_t segment, std::uint16_t offset, std::uint16_t value);

  std::uint8_t readLinear(std::uint32_t address) const { return bytes_[address & (kSize - 1)]; }
  void writeLinear(std::uint32_t address, std::uint8_t value) {
    bytes_[address & (kSize - 1)] = value;
    ++generation_;
  }

  // All of it, for a look at the whole address space at once.
  std::span<const std::uint8_t> bytes() const { return bytes_; }

  // Bumped by every write, so a frontend can tell that the screen may have changed.
  std::uint64_t generation() const { return generation_; }

 private:
  std::vector<std::uint8_t> bytes_;
  std::uint64_t generation_ = 0;
};

}  // namespace pc
