#pragma once
// The one interface a frontend implements. The program runs in one thread and the
// frontend is pumped whenever the program reads the keyboard or waits.
#include <chrono>
#include <optional>

namespace pc {

class Machine;

class Frontend {
 public:
  virtual ~Frontend() = default;

  // Called when the program reads the keyboard or waits. Shows the current state,
  // then moves input that has arrived into the machine (keyboard buffer, mouse
  // driver), waiting at most `maxWait` for some (nullopt: until input arrives;
  // zero: do not wait). Returns early as soon as input arrived.
  virtual void pump(Machine& machine, std::optional<std::chrono::milliseconds> maxWait) = 0;

  // Called after the program has ended, before the process exits (again is harmless).
  virtual void finish(Machine& /*machine*/) {}
};

}  // namespace pc
