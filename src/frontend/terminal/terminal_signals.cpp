#include "frontend/terminal/terminal_signals.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace frontend::terminal {
namespace {

constexpr std::array kFatalSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};
constexpr std::array kFlagSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGWINCH, SIGTSTP};

volatile sig_atomic_t endSignal = 0;
volatile sig_atomic_t resizePending = 0;
volatile sig_atomic_t suspendPending = 0;

// Filled before any fatal signal can need them; the handler only reads them.
struct EmergencyReset {
  int fd = -1;  // where the bytes go; -1: nothing to restore
  int modesFd = -1;
  bool haveModes = false;
  termios modes{};
  char bytes[256] = {};
  std::size_t length = 0;
};
EmergencyReset emergency;

struct Saved {
  int signal;
  struct sigaction action;
};
std::array<Saved, kFlagSignals.size() + kFatalSignals.size()> savedActions;

void onFlagSignal(int signal) {
  if (signal == SIGWINCH) {
    resizePending = 1;
  } else if (signal == SIGTSTP) {
    suspendPending = 1;
  } else if (endSignal == 0) {
    endSignal = signal;
  }
}

// Only async-signal-safe calls: write, tcsetattr, raise.
void onFatalSignal(int signal) {
  if (emergency.fd >= 0) {
    if (emergency.length > 0) {
      [[maybe_unused]] const ssize_t written =
          write(emergency.fd, emergency.bytes, emergency.length);
    }
    if (emergency.haveModes) tcsetattr(emergency.modesFd, TCSANOW, &emergency.modes);
  }
  raise(signal);  // SA_RESETHAND put the default back: it runs when this handler returns
}

void install(std::size_t slot, int signal, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  savedActions[slot].signal = signal;
  sigaction(signal, &action, &savedActions[slot].action);
}

}  // namespace

SignalGuard::SignalGuard() {
  endSignal = 0;
  resizePending = 0;
  suspendPending = 0;
  sigset_t flagged;
  sigemptyset(&flagged);
  std::size_t slot = 0;
  for (const int signal : kFlagSignals) {
    sigaddset(&flagged, signal);
    install(slot++, signal, onFlagSignal, 0);
  }
  for (const int signal : kFatalSignals) install(slot++, signal, onFatalSignal, SA_RESETHAND);
  sigprocmask(SIG_BLOCK, &flagged, &previousMask_);
  waitMask_ = previousMask_;
  for (const int signal : kFlagSignals) sigdelset(&waitMask_, signal);
}

SignalGuard::~SignalGuard() {
  for (const Saved& saved : savedActions) sigaction(saved.signal, &saved.action, nullptr);
  sigprocmask(SIG_SETMASK, &previousMask_, nullptr);
  emergency.fd = -1;
}

void SignalGuard::setEmergencyReset(int outputFd, int modesFd, const termios* modes,
                                    const std::string& bytes) {
  emergency.fd = -1;  // never half-filled for a handler
  emergency.modesFd = modesFd;
  emergency.haveModes = modes != nullptr;
  if (modes != nullptr) emergency.modes = *modes;
  emergency.length = std::min(bytes.size(), sizeof emergency.bytes);
  std::memcpy(emergency.bytes, bytes.data(), emergency.length);
  emergency.fd = outputFd;
}

int SignalGuard::takeEndSignal() {
  const int signal = endSignal;
  endSignal = 0;
  return signal;
}

bool SignalGuard::takeResize() {
  const bool pending = resizePending != 0;
  resizePending = 0;
  return pending;
}

bool SignalGuard::takeSuspend() {
  const bool pending = suspendPending != 0;
  suspendPending = 0;
  return pending;
}

}  // namespace frontend::terminal
