#pragma once
// `farbcode --dialog files|form|input|message`: one of the library's dialogs on the
// text screen instead of the program, over drive C: (`--drive-c DIR`). What the
// dialog returns is printed once the frontend has finished.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// A dialog that ended with Esc.
inline constexpr int kExitDialogCancelled = 5;

struct DialogOptions {
  std::string kind;  // empty: the program runs
  std::string driveC;
  bool hostPath = false;
  bool nullEnds = false;  // --null: printed lines end with a NUL byte
  std::string mask = "*.*";
  std::optional<std::string> title;  // nothing: the dialog's own; "": none
  std::vector<std::string> lines;
  std::optional<std::string> prompt;
  std::string answer;
};

void addDialogOptions(CLI::App& cli, DialogOptions& options);

// The checked request: texts in code page 437, drive C: an existing directory.
struct DialogRequest {
  std::string kind;
  std::filesystem::path driveC;
  bool hostPath = false;
  char lineEnd = '\n';
  std::string mask, title, prompt, answer;
  std::vector<std::string> lines;
};

// Throws UsageError for a text that does not fit its dialog or a drive C: that is
// no readable directory.
DialogRequest prepareDialog(const DialogOptions& options);

// Runs the dialog and ends the program (pc::ProgramEnd): status 0 with the result in
// `output` (UTF-8, one line per value, each ended by `lineEnd`), kExitDialogCancelled
// after Esc.
[[noreturn]] void runDialog(const DialogRequest& request, std::string& output);

}  // namespace app
