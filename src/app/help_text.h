#pragma once
// The end of --help: the keys of each screen and the exit statuses.
#include <string>

namespace app {

// "Keys:" and "Exit status:" sections, formatted for a terminal of 80 columns.
std::string helpFooter();

// After --help or --version: 0 when standard output took all of it, else a message
// on standard error and 1 (a full disk or a closed pipe is no success).
int printedHelpStatus();

}  // namespace app
