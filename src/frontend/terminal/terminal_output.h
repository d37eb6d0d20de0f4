#pragma once
// Everything farbcode writes to the terminal goes through here. It writes through a
// descriptor of its own, the terminal opened again by its path and not blocking, so
// the descriptor shared with the shell keeps its flags. Bytes queue up until the
// terminal takes them, and a wait for the terminal lets the signals through: an
// ending signal is never held back by a terminal that stopped reading.
#include <cstddef>
#include <string>
#include <string_view>

#include "frontend/common/descriptor.h"
#include "frontend/terminal/terminal_signals.h"

namespace frontend::terminal {

class TerminalOutput {
 public:
  // For the terminal open on `terminalFd`; std::runtime_error (German) when it
  // cannot be opened again. `signals` gives the wait its mask and its ending signal.
  TerminalOutput(int terminalFd, const SignalGuard& signals);

  int fd() const { return fd_.get(); }
  // Queues `bytes` and writes as much of the queue as the terminal takes now.
  void send(std::string_view bytes);
  // Waits until the queue is written: true then, false when an ending signal came
  // first (the rest stays queued). A terminal that is gone drops what is queued.
  bool flush();
  // Drops the queue and tries `bytes` once, as far as the terminal takes them now.
  void sendOnce(std::string_view bytes);
  // The bytes queued and not yet written.
  std::size_t queued() const { return queue_.size() - written_; }

 private:
  void writeWhatGoes();

  Descriptor fd_;
  const SignalGuard& signals_;
  std::string queue_;
  std::size_t written_ = 0;  // of queue_
  bool gone_ = false;        // a write failed: the terminal hung up
};

// A descriptor of its own (write-only, not blocking, closed on exec) for the
// terminal open on `fd`: opened by the terminal's name, else through /proc, else as
// the controlling terminal, whichever is that same terminal. -1 when none is, or
// `fd` is no terminal.
int openTerminalAgain(int fd);

}  // namespace frontend::terminal
