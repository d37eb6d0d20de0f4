#include "tstdlib/drives.h"

#include "tstdlib/dos_calls.h"
#include "tstdlib/error_trap.h"

std::int16_t currentDrive() {
  return runInLibraryTrap([] { return dosCurrentDrive(); });
}

std::int16_t selectDrive(std::int16_t drive) {
  return runInLibraryTrap([&] { return dosSelectDrive(drive); });
}
