#pragma once
// The machine's clock. A real frontend lets it follow the host's steady clock; the
// headless frontend drives it virtually, so a wait of seconds takes no real time.
#include <chrono>

namespace pc {

class Clock {
 public:
  using Duration = std::chrono::milliseconds;
  enum class Kind { real, virtualTime };

  explicit Clock(Kind kind = Kind::virtualTime);
  Kind kind() const { return kind_; }
  Duration now() const;
  // Moves virtual time forward; real time cannot be moved.
  void advance(Duration by);

 private:
  Kind kind_;
  std::chrono::steady_clock::time_point start_;
  Duration virtualNow_{0};
};

}  // namespace pc
