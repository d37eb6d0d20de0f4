#pragma once
// One run of the program on a machine, whichever frontend shows it: how it ended
// becomes the exit status, and what went wrong a message on standard error.
#include <functional>

#include "pc/machine.h"

namespace app {

// Runs `program` and returns its exit status. Before a message is printed the frontend
// gives the screen back (finish()), so that a terminal's alternate screen does not
// swallow it; finish() may be called again afterwards.
int runProgram(pc::Machine& machine, const std::function<void()>& program);

}  // namespace app
