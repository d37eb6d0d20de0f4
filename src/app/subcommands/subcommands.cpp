#include "app/subcommands/subcommands.h"

#include <sstream>

#include "app/exit_status/exit_status.h"
#include "app/subcommands/decode_command.h"
#include "app/subcommands/encode_command.h"
#include "app/subcommands/subcommand_args.h"
#include "codes/code_error.h"

namespace app {

bool isSubcommand(const std::string& name) {
  return name == "decode" || name == "encode";
}

int runSubcommand(const std::string& name, const std::vector<std::string>& args,
                  const SwatchStyle& swatches, std::ostream& out, std::ostream& err) {
  // The whole answer is made before anything is written, so bad input prints nothing.
  std::ostringstream answer;
  try {
    if (name == "decode") {
      runDecode(args, answer);
    } else {
      runEncode(args, answer, swatches);
    }
  } catch (const codes::CodeError& e) {
    err << "farbcode " << name << ": " << e.what() << '\n';
    return kExitUsage;
  } catch (const ArgumentError& e) {
    err << "farbcode " << name << ": " << e.what() << '\n';
    return kExitUsage;
  }
  out << answer.str() << std::flush;
  if (!out) {
    err << "farbcode " << name << ": die Ausgabe ließ sich nicht schreiben\n";
    return kExitCaptureFailed;
  }
  return 0;
}

}  // namespace app
