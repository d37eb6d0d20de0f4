#pragma once
// Shared by the tests of the colour codes: bands from their names, the fault a call
// throws, and failures that show exact decimals as numbers ("4.7") and faults by
// their keyword, not as bytes.
#include <initializer_list>
#include <optional>
#include <ostream>
#include <vector>

#include "codes/code_fault.h"
#include "codes/colours.h"
#include "codes/decimal.h"

namespace codes {

inline void PrintTo(const Decimal& value, std::ostream* os) {
  *os << toString(value);
}

inline void PrintTo(const CodeFault& fault, std::ostream* os) {
  *os << keyword(fault.fault);
  if (fault.asGiven)
    *os << " as given: " << keyword(fault.asGiven->problem) << " " << fault.asGiven->band;
  if (fault.reversed)
    *os << " reversed: " << keyword(fault.reversed->problem) << " " << fault.reversed->band;
}

}  // namespace codes

namespace testing_support {

// The fault `call` throws, or nothing when it throws none.
template <typename Call>
std::optional<codes::CodeFault> faultOf(Call call) {
  try {
    call();
  } catch (const codes::CodeError& e) {
    return e.fault();
  }
  return std::nullopt;
}

inline std::vector<codes::Colour> bands(std::initializer_list<const char*> names) {
  std::vector<codes::Colour> out;
  for (const char* name : names) out.push_back(codes::parseColour(name).value());
  return out;
}

}  // namespace testing_support
