#pragma once
// decode's and encode's reports in words: the German lines the command line prints.
#include <string>

#include "app/subcommands/reports.h"
#include "app/subcommands/swatches.h"

namespace app {

std::string decodeText(const DecodeReport& report);
// With a line of coloured swatches first where `swatches` shows them.
std::string encodeText(const EncodeReport& report, const SwatchStyle& swatches);

}  // namespace app
