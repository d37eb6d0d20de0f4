#include "frontend/terminal/terminal_signals.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace frontend::terminal {
namespace {

// Raised by the program's own faults: restored and ended at once, in the handler.
constexpr std::array kFaultSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};

// Every other signal whose default action ends the process (the real-time ones too):
// noted by the handler, the frontend then ends the program in order.
std::vector<int> endingSignals() {
  std::vector<int> signals = {SIGHUP,  SIGINT,  SIGQUIT, SIGUSR1, SIGUSR2, SIGPIPE,  SIGALRM,
                              SIGTERM, SIGXCPU, SIGXFSZ, SIGIO,   SIGPROF, SIGVTALRM};
#ifdef SIGSTKFLT
  signals.push_back(SIGSTKFLT);
#endif
#ifdef SIGPWR
  signals.push_back(SIGPWR);
#endif
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) signals.push_back(signal);
  return signals;
}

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

// Where fault handlers run when no one set up a stack for them (a sanitizer does): a
// stack overflow leaves the normal stack no room for the handler.
alignas(16) char faultStack[64 * 1024];
bool ownFaultStack = false;

void useFaultStack() {
  stack_t current{};
  if (sigaltstack(nullptr, &current) != 0 || (current.ss_flags & SS_DISABLE) == 0) return;
  stack_t stack{};
  stack.ss_sp = faultStack;
  stack.ss_size = sizeof faultStack;
  ownFaultStack = sigaltstack(&stack, nullptr) == 0;
}

void leaveFaultStack() {
  if (!ownFaultStack) return;
  stack_t off{};
  off.ss_flags = SS_DISABLE;
  sigaltstack(&off, nullptr);
  ownFaultStack = false;
}

// The actions before ours, by signal number; `installed` says which we replaced.
struct sigaction previousActions[NSIG];
bool installed[NSIG];

void onFlagSignal(int signal) {
  if (signal == SIGWINCH) {
    resizePending = 1;
  } else if (signal == SIGTSTP) {
    suspendPending = 1;
  } else if (endSignal == 0) {
    endSignal = signal;
  }
}

bool isHandler(const struct sigaction& action) {
  if ((action.sa_flags & SA_SIGINFO) != 0) return action.sa_sigaction != nullptr;
  return action.sa_handler != SIG_DFL && action.sa_handler != SIG_IGN;
}

// Only async-signal-safe calls: write, tcsetattr, raise. A fault the processor raised
// goes on to a handler that was there before (a sanitizer's report); one sent by
// kill, and every fault without such a handler, takes its default course.
void onFaultSignal(int signal, siginfo_t* info, void* context) {
  if (emergency.fd >= 0) {
    if (emergency.length > 0) {
      [[maybe_unused]] const ssize_t written =
          write(emergency.fd, emergency.bytes, emergency.length);
    }
    if (emergency.haveModes) tcsetattr(emergency.modesFd, TCSANOW, &emergency.modes);
  }
  const struct sigaction& previous = previousActions[signal];
  if (info != nullptr && info->si_code > 0 && isHandler(previous)) {
    if ((previous.sa_flags & SA_SIGINFO) != 0) {
      previous.sa_sigaction(signal, info, context);
    } else {
      previous.sa_handler(signal);
    }
    return;
  }
  raise(signal);  // SA_RESETHAND put the default back: it runs when this handler returns
}

void install(int signal, const struct sigaction& action) {
  sigaction(signal, &action, &previousActions[signal]);
  installed[signal] = true;
}

struct sigaction flagAction() {
  struct sigaction action {};
  action.sa_handler = onFlagSignal;
  sigemptyset(&action.sa_mask);
  return action;
}

}  // namespace

SignalGuard::SignalGuard() {
  endSignal = 0;
  resizePending = 0;
  suspendPending = 0;
  std::fill(std::begin(installed), std::end(installed), false);
  sigset_t flagged;
  sigemptyset(&flagged);
  std::vector<int> flagSignals = endingSignals();
  flagSignals.push_back(SIGWINCH);
  flagSignals.push_back(SIGTSTP);
  for (const int signal : flagSignals) {
    struct sigaction current {};
    sigaction(signal, nullptr, &current);
    if (current.sa_handler == SIG_IGN && signal != SIGWINCH && signal != SIGTSTP) {
      continue;  // ignored by whoever started us (nohup, a background job): left so
    }
    sigaddset(&flagged, signal);
    install(signal, flagAction());
  }
  struct sigaction fault {};
  fault.sa_sigaction = onFaultSignal;
  sigemptyset(&fault.sa_mask);
  fault.sa_flags = SA_SIGINFO | SA_RESETHAND | SA_ONSTACK;
  useFaultStack();
  for (const int signal : kFaultSignals) install(signal, fault);
  sigprocmask(SIG_BLOCK, &flagged, &previousMask_);
  waitMask_ = previousMask_;
  for (int signal = 1; signal < NSIG; ++signal) {
    if (sigismember(&flagged, signal) == 1) sigdelset(&waitMask_, signal);
  }
}

SignalGuard::~SignalGuard() {
  for (int signal = 1; signal < NSIG; ++signal) {
    if (installed[signal]) sigaction(signal, &previousActions[signal], nullptr);
  }
  sigprocmask(SIG_SETMASK, &previousMask_, nullptr);
  leaveFaultStack();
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

void SignalGuard::stopJob() {
  struct sigaction stop {};
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  struct sigaction ours {};
  sigaction(SIGTSTP, &stop, &ours);
  sigset_t tstp;
  sigemptyset(&tstp);
  sigaddset(&tstp, SIGTSTP);
  sigset_t mask;
  sigprocmask(SIG_UNBLOCK, &tstp, &mask);
  // To the whole process group, as the terminal sends it: a make or shell around us
  // stops with us, so the job's shell sees it stopped only now that the terminal is
  // restored. The signal reaches us before kill returns; an orphaned group (no shell
  // to continue it) is not stopped at all.
  kill(0, SIGTSTP);
  sigprocmask(SIG_SETMASK, &mask, nullptr);
  sigaction(SIGTSTP, &ours, nullptr);
  suspendPending = 0;
}

int SignalGuard::takeEndSignal() {
  const int signal = endSignal;
  endSignal = 0;
  return signal;
}

bool SignalGuard::endSignalPending() {
  return endSignal != 0;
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
