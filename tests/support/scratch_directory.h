#pragma once
// A fresh directory under /tmp for the files one test writes, named after the suite
// ("/tmp/farbcode-e2e-XXXXXX"), so that a directory left behind says whose it is.
#include <string>

namespace test_support {

std::string newScratchDirectory(const std::string& suite);

}  // namespace test_support
