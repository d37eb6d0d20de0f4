#pragma once
// Faults in words: the German messages of the command line, with the options that
// lead to them named.
#include <string>

#include "app/subcommands/argument_fault.h"
#include "codes/code_fault.h"

namespace app {

std::string faultText(const codes::CodeFault& fault);
std::string faultText(const ArgumentFault& fault);
// "Ring 4 (gold) kann keine Ziffer sein".
std::string bandFaultText(const codes::BandFault& fault);

}  // namespace app
