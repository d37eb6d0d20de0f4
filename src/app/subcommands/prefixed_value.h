#pragma once
// A value written with the SI prefix that leaves 1 to 999.x in front of it.
#include <string>

#include "codes/decimal.h"

namespace app {

// "4.7 kΩ", "470 mΩ", "100 nF"; zero is "0 " + unit.
std::string withPrefix(const codes::Decimal& value, const std::string& unit);

}  // namespace app
