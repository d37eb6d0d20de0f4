#include "tstdlib/error_trap.h"

bool libraryErrorTrapInstalled = false;

void installLibraryErrorTrap() {
  libraryErrorTrapInstalled = true;
}

void libraryErrorTrap(const pc::Failure& failure) {
  throw failure;
}
