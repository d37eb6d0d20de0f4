#include "pc/clock.h"

namespace pc {

Clock::Clock(Kind kind) : kind_(kind), start_(std::chrono::steady_clock::now()) {}

Clock::Duration Clock::now() const {
  if (kind_ == Kind::virtualTime) return virtualNow_;
  return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now() - start_);
}

void Clock::advance(Duration by) {
  if (kind_ == Kind::virtualTime && by.count() > 0) virtualNow_ += by;
}

}  // namespace pc
