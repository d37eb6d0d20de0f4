#pragma once
// A command line farbcode cannot run: main prints the message and ends with the usage
// status.
#include <stdexcept>

namespace app {

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace app
