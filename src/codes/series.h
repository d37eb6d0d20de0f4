#pragma once
// The preferred number series E3 to E192 for resistors and capacitors.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "codes/decimal.h"

namespace codes {

struct Series {
  const char* name;             // "E24"
  std::span<const int> values;  // one decade: 10..91 (E3 to E24) or 100..988 (E48 to E192)
};

// E3, E6, E12, E24, E48, E96, E192, in this order.
std::span<const Series> allSeries();
const Series& seriesNamed(const std::string& name);

// True when the value, in any decade, is a value of the series.
bool contains(const Series& series, const Decimal& value);
// Names of the series that hold the value ("E3", "E6", ...).
std::vector<std::string> seriesHolding(const Decimal& value);

// The nearest values of the series below and above (the value itself is neither).
struct Neighbours {
  Decimal below;
  Decimal above;
};
Neighbours neighbours(const Series& series, const Decimal& value);

}  // namespace codes
