#pragma once
// A file descriptor closed when it goes out of scope, unless it was released to be
// closed (and the close checked) by hand.
#include <unistd.h>

#include <utility>

namespace frontend {

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

}  // namespace frontend
