#pragma once
// A file a test's program wrote, read whole.
#include <string>

namespace test_support {

// The file's bytes; empty where it cannot be read.
std::string fileText(const std::string& path);

}  // namespace test_support
