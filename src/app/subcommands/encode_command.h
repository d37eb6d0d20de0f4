#pragma once
// `farbcode encode VALUE`: the colour bands of a resistance.
#include <ostream>
#include <string>
#include <vector>

#include "app/subcommands/swatches.h"

namespace app {

// Throws ArgumentError or codes::CodeError for bad input.
void runEncode(const std::vector<std::string>& args, std::ostream& out,
               const SwatchStyle& swatches);

}  // namespace app
