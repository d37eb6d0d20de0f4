#pragma once
// `farbcode encode VALUE`: the colour bands of a resistance.
#include <span>
#include <string_view>

#include "app/subcommands/reports.h"
#include "app/subcommands/subcommand_args.h"

namespace app {

std::span<const KnownOption> encodeOptions();
std::string_view encodeHelp();

// The report for arguments parsed without a fault; throws ArgumentError or
// codes::CodeError for bad input.
EncodeReport encodeReport(const SubcommandArgs& parsed);

}  // namespace app
