// The whole program walked by a key script: the input's first line names the set-up
// (an adapter preset or a dialog; anything else picks one from its bytes), the rest
// is the script. A broken invariant aborts with the fault, so that the input is kept.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <string_view>

#include "walk/program_walk.h"

namespace {

constexpr std::size_t kMaxInput = 1024;

std::unique_ptr<walk::WalkDrive> drive;

const walk::WalkSetup& setupNamed(std::string_view name) {
  const auto& setups = walk::walkSetups();
  for (const walk::WalkSetup& setup : setups) {
    if (setup.name == name) return setup;
  }
  const unsigned sum = std::accumulate(name.begin(), name.end(), 0u,
                                       [](unsigned s, char c) { return s + std::uint8_t(c); });
  return setups[sum % setups.size()];
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  drive = std::make_unique<walk::WalkDrive>();
  std::atexit([] { drive.reset(); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kMaxInput) return -1;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t newline = input.find('\n');
  const std::string_view name = newline == std::string_view::npos ? "" : input.substr(0, newline);
  const std::string_view script =
      newline == std::string_view::npos ? input : input.substr(newline + 1);
  const walk::WalkSetup& setup = setupNamed(name);
  const walk::WalkOutcome outcome =
      walk::walkProgram(setup, script, walk::kMaxWalkSteps, drive->root());
  if (!outcome.runnable) return -1;  // not a script: kept out of the corpus
  if (!outcome.fault.empty()) {
    std::fprintf(stderr, "farbcode walk on %s: %s\n", setup.name.c_str(), outcome.fault.c_str());
    std::abort();
  }
  return 0;
}
