#pragma once
// The machine the display layer works on, bound once by main, the page or a test. The
// program never sees it: its folders reach the PC only through the display layer.
#include "pc/machine.h"

namespace display {

void bindMachine(pc::Machine& machine);
pc::Machine& machine();

}  // namespace display
