#include "support/scratch_directory.h"

#include <stdlib.h>

#include <stdexcept>

namespace test_support {

std::string newScratchDirectory(const std::string& suite) {
  std::string pattern = "/tmp/farbcode-" + suite + "-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

}  // namespace test_support
