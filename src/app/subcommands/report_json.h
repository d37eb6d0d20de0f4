#pragma once
// decode's and encode's reports in JSON: one object each, of numbers, English code
// words and series names; the schema is the man page's.
#include <string>

#include "app/subcommands/reports.h"

namespace app {

std::string decodeJson(const DecodeReport& report);
std::string encodeJson(const EncodeReport& report);

}  // namespace app
