#pragma once
// The keyboard buffer: key codes as the BIOS delivers them (pc/interface/keyboard.h),
// oldest first.
#include <deque>
#include <string>

namespace pc {

class Keyboard {
 public:
  void push(std::string keyCode) { keys_.push_back(std::move(keyCode)); }
  bool empty() const { return keys_.empty(); }
  std::size_t size() const { return keys_.size(); }
  // The oldest key, removed from the buffer; empty when there is none.
  std::string pop() {
    if (keys_.empty()) return {};
    std::string key = std::move(keys_.front());
    keys_.pop_front();
    return key;
  }

 private:
  std::deque<std::string> keys_;
};

}  // namespace pc
