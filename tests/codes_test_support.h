#pragma once
// Shared by the tests of the colour codes: bands from their names, and failures
// that show exact decimals as numbers ("4.7"), not as bytes.
#include <initializer_list>
#include <ostream>
#include <vector>

#include "codes/colours.h"
#include "codes/decimal.h"

namespace codes {

inline void PrintTo(const Decimal& value, std::ostream* os) {
  *os << toString(value);
}

}  // namespace codes

namespace testing_support {

inline std::vector<codes::Colour> bands(std::initializer_list<const char*> names) {
  std::vector<codes::Colour> out;
  for (const char* name : names) out.push_back(codes::parseColour(name).value());
  return out;
}

}  // namespace testing_support
