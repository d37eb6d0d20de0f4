#pragma once
// A subcommand run in-process: its status, what it printed and what it said.
#include <sstream>
#include <string>
#include <vector>

#include "app/subcommands/subcommands.h"

namespace testing_support {

struct SubcommandOutcome {
  int status = -1;
  std::string out;
  std::string err;
};

inline SubcommandOutcome runSubcommand(
    const std::string& name, const std::vector<std::string>& args,
    const app::SwatchProbe& swatches = [] { return app::SwatchStyle{}; }) {
  std::ostringstream out, err;
  const int status = app::runSubcommand(name, args, swatches, out, err);
  return {status, out.str(), err.str()};
}

}  // namespace testing_support
