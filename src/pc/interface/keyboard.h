#pragma once
// The keyboard buffer: key codes as the BIOS delivers them, one character for an
// ordinary key or the character 0 followed by the scan code for an extended key.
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

// Extended key code: character 0, then the scan code.
inline std::string extendedKey(unsigned char scanCode) {
  return std::string{'\0', static_cast<char>(scanCode)};
}

}  // namespace pc
