// farbcode's entry in the page: the machine with a VGA and a mouse, the program run
// on the page's frontend, its end told to the page; and the decode and encode of the
// command line for the page's form.
#include <emscripten.h>

#include <algorithm>
#include <exception>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/exit_status/exit_status.h"
#include "app/program_run/program_run.h"
#include "app/subcommands/subcommands.h"
#include "core/KORVAN.h"
#include "display/bound_machine.h"
#include "display/display.h"
#include "frontend/web/web_frontend.h"
#include "pc/machine.h"

// clang-format off
EM_JS(void, pageStarted, (), { window.farbcode.page.started(); });
EM_JS(void, pageEnded, (int status), { window.farbcode.page.ended(status); });
// clang-format on

namespace {

// The form's line split at blanks, as a shell splits plain words.
std::vector<std::string> wordsOf(std::string_view line) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t start = line.find_first_not_of(" \t", at);
    if (start == std::string_view::npos) break;
    const std::size_t end = std::min(line.find_first_of(" \t", start), line.size());
    words.emplace_back(line.substr(start, end - start));
    at = end;
  }
  return words;
}

// Longer than any colour code or value the form is for.
constexpr std::size_t kLongestLine = 4096;

// The last answer stays here for the page to read.
std::string lastAnswer;
int lastStatus = 0;

}  // namespace

extern "C" {

// `farbcode decode ...` or `farbcode encode ...` (`name`) with the words of `line`: what
// the command line prints on standard output, or on error its message; the exit
// status from farbcode_subcommand_status().
EMSCRIPTEN_KEEPALIVE const char* farbcode_subcommand(const char* name, const char* line) {
  lastAnswer.clear();
  if (!app::isSubcommand(name)) {
    lastStatus = app::kExitUsage;
    lastAnswer = "farbcode: unbekannter Befehl\n";
    return lastAnswer.c_str();
  }
  const std::string_view words(line);
  if (words.size() > kLongestLine) {
    lastStatus = app::kExitUsage;
    lastAnswer = std::string("farbcode ") + name + ": die Eingabe ist zu lang\n";
    return lastAnswer.c_str();
  }
  std::ostringstream out, err;
  lastStatus = app::runSubcommand(name, wordsOf(words), app::SwatchStyle{}, out, err);
  lastAnswer = lastStatus == 0 ? out.str() : err.str();
  return lastAnswer.c_str();
}

EMSCRIPTEN_KEEPALIVE int farbcode_subcommand_status() {
  return lastStatus;
}

}  // extern "C"

int main() {
  int status = app::kExitFailure;
  try {
    pc::MachineConfig config;
    config.mouse = pc::MouseSetup::installed;
    config.clock = pc::Clock::Kind::real;
    pc::Machine machine(config);
    frontend::web::WebFrontend page(true);
    machine.frontend = &page;
    display::bindMachine(machine);
    pageStarted();
    status = app::runProgram(machine, startUp);
    page.finish(machine);
    machine.frontend = nullptr;
  } catch (const std::exception& e) {
    std::cerr << "farbcode: " << e.what() << '\n';
  }
  pageEnded(status);
  return status;
}
