#pragma once
// The terminal frontend's signal handling. Every signal whose default ends the process
// (SIGINT, SIGTERM, SIGHUP, SIGUSR1, SIGALRM, SIGXCPU, the real-time ones, ...) ends
// the program, SIGWINCH redraws, SIGTSTP suspends: their handlers only set a flag, and
// they are held back except while the frontend waits for input, so a wait never
// misses one. The program's own faults (SIGSEGV, SIGABRT, ...) write the terminal's
// reset sequences and the saved modes back, then take their default course. A signal
// that was ignored when we started stays ignored.
#include <signal.h>
#include <termios.h>

#include <string>

namespace frontend::terminal {

class SignalGuard {
 public:
  SignalGuard();
  ~SignalGuard();
  SignalGuard(const SignalGuard&) = delete;
  SignalGuard& operator=(const SignalGuard&) = delete;

  // What a fatal signal restores: `bytes` go to `outputFd`, `modes` are set on `modesFd`.
  static void setEmergencyReset(int outputFd, int modesFd, const termios* modes,
                                const std::string& bytes);
  // The signal mask to wait with (ppoll): the flagged signals let through.
  const sigset_t& waitMask() const { return waitMask_; }

  // Each returns and clears what arrived: the ending signal's number (0: none),
  // whether the terminal was resized, whether the user asked to suspend.
  static int takeEndSignal();
  // Whether an ending signal arrived that takeEndSignal() has not taken yet.
  static bool endSignalPending();
  static bool takeResize();
  static bool takeSuspend();
  // Stops the job we belong to as the terminal's suspend key does, and returns once it
  // is continued. The caller gives the terminal back first.
  static void stopJob();

 private:
  sigset_t previousMask_;
  sigset_t waitMask_;
};

}  // namespace frontend::terminal
