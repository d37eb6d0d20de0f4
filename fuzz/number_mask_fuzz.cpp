// The number mask formats every float with every mask shape without crashing, and the
// result is always as wide as the mask unless it overflows with a leading "%".
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "display/display.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 6) return 0;
  float value = 0;
  std::memcpy(&value, data, sizeof value);
  const int before = data[4] % 8;
  const int after = data[5] % 4;
  std::string mask(static_cast<std::size_t>(before), '#');
  if (after > 0) mask += "." + std::string(static_cast<std::size_t>(after), '#');
  if (mask.empty()) return 0;
  const std::string text = display::formatWithMask(value, mask);
  if (text.size() != mask.size() && text.front() != '%') std::abort();
  return 0;
}
