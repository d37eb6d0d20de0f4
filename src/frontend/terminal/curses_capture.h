#pragma once
// Curses writes into a file in memory instead of to the terminal: a write there never
// blocks, and what curses wrote goes on to the terminal with the frontend's own
// output, in order with the pictures.
#include <sys/types.h>

#include <cstdio>
#include <string>

namespace frontend::terminal {

class CursesCapture {
 public:
  CursesCapture();  // std::runtime_error when there is no memory file
  ~CursesCapture();
  CursesCapture(const CursesCapture&) = delete;
  CursesCapture& operator=(const CursesCapture&) = delete;

  // The stream to hand to curses as its output.
  FILE* file() const { return file_; }
  // What curses wrote since the last call.
  std::string take();

 private:
  FILE* file_ = nullptr;
  off_t taken_ = 0;  // where the bytes not yet taken begin
};

}  // namespace frontend::terminal
