#pragma once
// The library's error trap: a run-time failure that arises while one of the
// library's routines runs is handed to libraryErrorTrap, once initWindowLibrary
// has installed it. The innermost routine under the trap is the step that is
// retried, so a failure passes the trap once.
#include "pc/interface/failure.h"

extern bool libraryErrorTrapInstalled;

void installLibraryErrorTrap();

// Deals with a failure inside the library. A drive that is not ready (71): asks for
// a new drive ("Neues Laufwerk"), makes it current and returns, so that the failed
// step runs again. Any other failure: a message box with its number, then the
// program ends with a carriage return and line feed on the console (status 1).
void libraryErrorTrap(const pc::Failure& failure);

// True while the trap's own steps run: a failure there is not trapped again.
bool libraryErrorTrapRunning();

// A failure that arose while the trap's own steps ran. It leaves the trap as this
// type, so that no trap around the routine that failed first takes it up again.
class FailureInTrap : public pc::Failure {
 public:
  using pc::Failure::Failure;
};

// Runs one of the library's routines under the trap, again after each failure the
// trap answered.
template <class Routine>
auto runInLibraryTrap(Routine routine) -> decltype(routine()) {
  for (;;) {
    try {
      return routine();
    } catch (const FailureInTrap&) {
      throw;
    } catch (const pc::Failure& failure) {
      if (!libraryErrorTrapInstalled || libraryErrorTrapRunning()) throw;
      libraryErrorTrap(failure);
    }
  }
}
