#include "app/subcommands.h"

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/decode_command.h"
#include "app/encode_command.h"
#include "app/subcommand_args.h"
#include "codes/code_error.h"

namespace app {
namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

}  // namespace

std::optional<int> runSubcommand(int argc, char** argv) {
  const std::string name = argc > 1 ? argv[1] : "";
  if (name != "decode" && name != "encode") return std::nullopt;
  const std::vector<std::string> args(argv + 2, argv + argc);
  // The whole answer is made before anything is written, so bad input prints nothing.
  std::ostringstream answer;
  try {
    if (name == "decode") {
      runDecode(args, answer);
    } else {
      runEncode(args, answer, swatchStyleOfStdout());
    }
  } catch (const codes::CodeError& e) {
    std::cerr << "farbcode " << name << ": " << e.what() << '\n';
    return kExitUsage;
  } catch (const ArgumentError& e) {
    std::cerr << "farbcode " << name << ": " << e.what() << '\n';
    return kExitUsage;
  }
  std::cout << answer.str() << std::flush;
  if (!std::cout) {
    std::cerr << "farbcode " << name << ": die Ausgabe ließ sich nicht schreiben\n";
    return kExitFailure;
  }
  return 0;
}

}  // namespace app
