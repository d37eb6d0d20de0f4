#pragma once
// The register record of the general interrupt call: eight 16-bit words.
#include <cstdint>

namespace pc {

struct Registers {
  std::uint16_t ax = 0, bx = 0, cx = 0, dx = 0, bp = 0, si = 0, di = 0, flags = 0;
};

}  // namespace pc
