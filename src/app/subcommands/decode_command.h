#pragma once
// `farbcode decode BAND...`: a resistor's colour bands read in either direction, a
// printed code (472, 4K7, 01C, 104K), or with --kind the rings of one of the
// program's screens, shown as that screen shows them.
#include <ostream>
#include <string>
#include <vector>

namespace app {

// Throws ArgumentError or codes::CodeError for bad input.
void runDecode(const std::vector<std::string>& args, std::ostream& out);

}  // namespace app
