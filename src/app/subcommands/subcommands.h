#pragma once
// The subcommands beside the program (`decode`, `encode`): they start no emulated PC.
#include <ostream>
#include <string>
#include <vector>

#include "app/subcommands/swatches.h"

namespace app {

bool isSubcommand(const std::string& name);

// Runs the subcommand `name` on `args` (the arguments after its name) and returns its
// exit status: its whole answer on `out`, or, for bad input, nothing there and its
// message on `err` (status 2); an answer `out` did not take is status 4.
int runSubcommand(const std::string& name, const std::vector<std::string>& args,
                  const SwatchStyle& swatches, std::ostream& out, std::ostream& err);

}  // namespace app
