#pragma once
// The one way program-level tests get an emulated PC: a fresh machine bound to the
// display layer, and every program-wide state set as start-up sets it (colour
// tables, the toolkit and its mouse, the window library with its trap, the menu
// settings, no display modes probed), so that no test sees what an earlier one left.
#include "core/KORVAN.h"
#include "display/bound_machine.h"
#include "display/display.h"
#include "pc/machine.h"
#include "tpullmnu/TPULLMNU.h"
#include "tstdlib/TSTDLIB.h"
#include "ttools/ttools.h"

namespace testing_support {

inline void resetProgramState() {
  modeAvailable = {};
  initColourTables();
  initTools();
  initWindowLibrary(1);
  initPullDownMenu();
}

class ProgramHarness {
 public:
  explicit ProgramHarness(const pc::MachineConfig& config = {}) : machine(config) {
    display::bindMachine(machine);
    resetProgramState();
  }
  ProgramHarness(const ProgramHarness&) = delete;
  ProgramHarness& operator=(const ProgramHarness&) = delete;

  pc::Machine machine;
};

}  // namespace testing_support
