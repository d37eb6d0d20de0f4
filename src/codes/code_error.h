#pragma once
// A code, band or value that cannot be read or written; the message (German) says
// what is wrong and names the input at fault.
#include <stdexcept>
#include <string>

namespace codes {

class CodeError : public std::runtime_error {
 public:
  explicit CodeError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace codes
