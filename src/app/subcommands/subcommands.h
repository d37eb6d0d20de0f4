#pragma once
// The subcommands beside the program (`decode`, `encode`): they start no emulated PC.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/subcommands/swatches.h"

namespace app {

bool isSubcommand(const std::string& name);

// Runs the subcommand `name` on `args` (the arguments after its name) and returns its
// exit status: its whole answer on `out`, or, for bad input, nothing there and its
// message on `err` (status 2).
int runSubcommand(const std::string& name, const std::vector<std::string>& args,
                  const SwatchStyle& swatches, std::ostream& out, std::ostream& err);

// The exit status of the subcommand named by argv[1], or nothing when argv[1]
// names none; its answer on standard output, its message on standard error.
std::optional<int> runSubcommand(int argc, char** argv);

}  // namespace app
