#pragma once
// `farbcode decode BAND...`: a resistor's colour bands read in either direction, a
// printed code (472, 4K7, 01C, 104K), or with --kind the rings of one of the
// program's screens, shown as that screen shows them.
#include "app/subcommands/reports.h"
#include "app/subcommands/subcommand_args.h"

namespace app {

const SubcommandUsage& decodeUsage();

// The report for arguments parsed without a fault; throws ArgumentError or
// codes::CodeError for bad input.
DecodeReport decodeReport(const SubcommandArgs& parsed);

}  // namespace app
