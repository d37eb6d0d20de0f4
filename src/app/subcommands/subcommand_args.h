#pragma once
// The options of a subcommand (`--name`, `--name VALUE`, `--name=VALUE`) and its
// other arguments; anything else, and an option given twice, is refused with a German
// message.
#include <map>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class ArgumentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct KnownOption {
  std::string_view name;  // "--kind"
  bool takesValue = false;
};

struct SubcommandArgs {
  std::set<std::string> flags;
  std::map<std::string, std::string> values;
  std::vector<std::string> positionals;

  bool has(const std::string& name) const { return flags.contains(name) || values.contains(name); }
};

// After "--" everything is a positional argument.
SubcommandArgs parseSubcommandArgs(const std::vector<std::string>& args,
                                   std::span<const KnownOption> known);

}  // namespace app
