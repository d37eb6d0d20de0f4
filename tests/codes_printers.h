#pragma once
// Test failures show exact decimals as numbers ("4.7"), not as bytes.
#include <ostream>

#include "codes/decimal.h"

namespace codes {

inline void PrintTo(const Decimal& value, std::ostream* os) {
  *os << toString(value);
}

}  // namespace codes
