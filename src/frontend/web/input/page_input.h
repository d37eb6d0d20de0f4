#pragma once
// What the page's event handlers received while the program was paused, waiting to
// be moved into the machine at its next look at the input.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace frontend::web {

struct PageEvent {
  enum class Kind { keys, motion, buttons } kind = Kind::keys;
  std::vector<std::string> keys;  // keys: DOS key codes
  double dx = 0, dy = 0;          // motion: in pixels of the screen canvas
  std::uint16_t buttons = 0;      // buttons: int 33h's bits
};

class PageInput {
 public:
  static constexpr std::size_t kLimit = 1024;

  // Motion following motion adds up; beyond kLimit pending events, more are dropped
  // (as a full keyboard buffer drops keys).
  void push(PageEvent event);
  std::size_t pending() const { return events_.size(); }
  std::deque<PageEvent> takeAll() { return std::exchange(events_, {}); }
  // The canvas changed size (or went full screen): the next look redraws.
  void askRedraw() { redraw_ = true; }
  bool takeRedraw() { return std::exchange(redraw_, false); }

 private:
  std::deque<PageEvent> events_;
  bool redraw_ = false;
};

// The page has one screen, its handlers one queue.
PageInput& pageInput();

}  // namespace frontend::web
