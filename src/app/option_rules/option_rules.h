#pragma once
// Rules every option of the command line keeps: a value that names something is not
// empty, and no option is given twice.
#include <CLI/CLI.hpp>

namespace app {

// For an option whose value names something: an empty value is refused rather than
// taken as the option left out.
const CLI::Validator& notEmpty();

// A second --frontend, --mono, ... is refused instead of silently taking the place of
// the first; options that collect values (--line) keep collecting them.
void refuseRepeatedOptions(CLI::App& cli);

}  // namespace app
