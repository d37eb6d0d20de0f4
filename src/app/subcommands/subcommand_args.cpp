#include "app/subcommands/subcommand_args.h"

#include <algorithm>

#include "text/quoted.h"

namespace app {

SubcommandArgs parseSubcommandArgs(const std::vector<std::string>& args,
                                   std::span<const KnownOption> known) {
  SubcommandArgs parsed;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i] == "-h" ? std::string("--help") : args[i];
    if (optionsEnded || arg.size() < 2 || arg.rfind("--", 0) != 0) {
      parsed.positionals.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    const std::size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    const auto option = std::find_if(known.begin(), known.end(),
                                     [&](const KnownOption& o) { return o.name == name; });
    if (option == known.end()) {
      throw ArgumentError("unbekannte Option " + txt::quoted(name));
    }
    if (parsed.has(name)) throw ArgumentError(name + " ist 2-mal angegeben, erlaubt ist es einmal");
    if (!option->takesValue) {
      if (equals != std::string::npos) throw ArgumentError(name + " nimmt keinen Wert");
      parsed.flags.insert(name);
    } else if (equals != std::string::npos) {
      parsed.values[name] = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      parsed.values[name] = args[++i];
    } else {
      throw ArgumentError(name + " braucht einen Wert");
    }
  }
  return parsed;
}

}  // namespace app
