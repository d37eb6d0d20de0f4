#pragma once
// What leaves a run by an exception: a numbered run-time failure that a trap may
// catch; the end of the program, caught in main so that every frontend can restore
// the terminal or close its window; scripted input that ran out; real input closed.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace pc {

// A run-time failure with its number: 5 illegal function call, 53 file not found,
// 71 drive not ready, 76 path not found.
class Failure : public std::runtime_error {
 public:
  explicit Failure(std::int16_t number);
  std::int16_t number() const { return number_; }

 private:
  std::int16_t number_;
};

inline constexpr std::int16_t kIllegalFunctionCall = 5;
inline constexpr std::int16_t kFileNotFound = 53;
inline constexpr std::int16_t kDriveNotReady = 71;
inline constexpr std::int16_t kPathNotFound = 76;

// Human-readable name of a failure number, for the message of an uncaught failure.
std::string failureName(std::int16_t number);

// The program ends itself (Quit, Esc on a ring, adapter without graphics, ...). An
// end that cuts it short (the library's failure box, a full window save stack, an
// answer that cannot be given) keeps the reason, for standard error.
class ProgramEnd {
 public:
  explicit ProgramEnd(int status = 0, std::string reason = {})
      : status_(status), reason_(std::move(reason)) {}
  int status() const { return status_; }
  // Empty for an ordinary end.
  const std::string& reason() const { return reason_; }

 private:
  int status_;
  std::string reason_;
};

// The scripted input ran out while the program waited for a key.
class InputExhausted {
 public:
  explicit InputExhausted(std::string waitingFor) : waitingFor_(std::move(waitingFor)) {}
  const std::string& waitingFor() const { return waitingFor_; }

 private:
  std::string waitingFor_;
};

// Real input was closed (standard input of the terminal, for instance).
class InputClosed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace pc
