#include "app/subcommands/prefixed_value.h"

#include <array>
#include <utility>

namespace app {

std::string withPrefix(const codes::Decimal& value, const std::string& unit) {
  static constexpr std::array<std::pair<int, const char*>, 9> prefixes = {{{12, "T"},
                                                                           {9, "G"},
                                                                           {6, "M"},
                                                                           {3, "k"},
                                                                           {0, ""},
                                                                           {-3, "m"},
                                                                           {-6, "µ"},
                                                                           {-9, "n"},
                                                                           {-12, "p"}}};
  if (value.isZero()) return "0 " + unit;
  const int magnitude = value.magnitude();
  for (const auto& [power, prefix] : prefixes) {
    if (magnitude >= power || power == -12)
      return codes::toString(value.scaled(-power)) + " " + prefix + unit;
  }
  return codes::toString(value) + " " + unit;
}

}  // namespace app
