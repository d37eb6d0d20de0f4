#pragma once
// The subcommands beside the program (`decode`, `encode`): they start no emulated PC.
#include <optional>

namespace app {

// The exit status of the subcommand named by argv[1], or nothing when argv[1]
// names none. Bad input: message on standard error, status 2.
std::optional<int> runSubcommand(int argc, char** argv);

}  // namespace app
