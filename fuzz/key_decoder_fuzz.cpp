// Any bytes a terminal might send decode without a crash, and the pieces they arrive
// in do not matter: read in pieces they give the keys they give read at once, and
// nothing is left pending once the escape delay ran out.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/terminal/key_decoder.h"

namespace {

std::vector<std::string> keysOf(std::string_view bytes, std::size_t piece) {
  frontend::terminal::KeyDecoder decoder;
  std::vector<std::string> keys;
  for (std::size_t at = 0; at < bytes.size(); at += piece) {
    decoder.feed(bytes.substr(at, piece));
    for (std::string& key : decoder.takeKeys()) keys.push_back(std::move(key));
  }
  decoder.flushPending();
  for (std::string& key : decoder.takeKeys()) keys.push_back(std::move(key));
  if (decoder.pending()) std::abort();
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t piece = data[0] % 40 + 1;  // the first byte: how the bytes are parted
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::vector<std::string> keys = keysOf(bytes, bytes.size() + 1);
  for (const std::string& key : keys) {
    if (key.empty()) std::abort();
  }
  if (keysOf(bytes, piece) != keys) std::abort();
  return 0;
}
