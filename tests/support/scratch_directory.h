#pragma once
// A fresh directory for the files one test writes, inside a directory of the test
// process named after the suite ("/tmp/farbcode-e2e-XXXXXX/e2e-XXXXXX", so that one
// left behind says whose it is); that one is removed when the process ends.
#include <string>

namespace test_support {

std::string newScratchDirectory(const std::string& suite);

}  // namespace test_support
