// Any byte string is either a key script or a clear ScriptError, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "frontend/common/key_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    frontend::parseKeyScript(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const frontend::ScriptError&) {
  }
  return 0;
}
