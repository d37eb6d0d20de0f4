#pragma once
// The library's error trap: a run-time failure that arises while one of the
// library's routines runs is handed to libraryErrorTrap, once initWindowLibrary
// has installed it.
#include "pc/failure.h"

extern bool libraryErrorTrapInstalled;

void installLibraryErrorTrap();

// Deals with a failure inside the library. For now it has no dialog of its own: the
// failure goes on to main, which names it and ends the program as for any failure
// that no trap catches.
[[noreturn]] void libraryErrorTrap(const pc::Failure& failure);

// Runs one of the library's routines under the trap.
template <class Routine>
auto runInLibraryTrap(Routine routine) -> decltype(routine()) {
  try {
    return routine();
  } catch (const pc::Failure& failure) {
    if (!libraryErrorTrapInstalled) throw;
    libraryErrorTrap(failure);
  }
}
