#pragma once
// The command-line parser's own error messages in German, like farbcode's other
// messages; option names stay as they are written.
#include <CLI/CLI.hpp>
#include <string>

namespace app {

// The German text of a parse error, without the "farbcode: " in front. What came from
// the command line is cut short and its control bytes are shown as escapes.
std::string germanParseError(const CLI::App& cli, const CLI::Error& error);

// For CLI::App::failure_message: "farbcode: " + the German text, and where to read more.
std::string germanFailureMessage(const CLI::App* cli, const CLI::Error& error);

}  // namespace app
