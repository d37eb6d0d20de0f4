#pragma once
// `farbcode encode VALUE`: the colour bands of a resistance.
#include "app/subcommands/reports.h"
#include "app/subcommands/subcommand_args.h"

namespace app {

const SubcommandUsage& encodeUsage();

// The report for arguments parsed without a fault; throws ArgumentError or
// codes::CodeError for bad input.
EncodeReport encodeReport(const SubcommandArgs& parsed);

}  // namespace app
