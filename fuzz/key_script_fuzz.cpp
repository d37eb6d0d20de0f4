// Any byte string is either a key script or a clear ScriptError, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "frontend/common/key_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const frontend::KeyScript script =
        frontend::parseKeyScript(std::string(reinterpret_cast<const char*>(data), size));
    frontend::capturePaths(script);
  } catch (const frontend::ScriptError&) {
  }
  return 0;
}
