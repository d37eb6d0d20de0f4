#pragma once
// A virtual X display for runs of the real window, as xvfb-run gives one, and what a
// user sees and does there: find the window, read its pixels, close it.
#include <X11/Xlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace frontend_test {

struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgb;  // R, G, B per pixel, row after row
  bool operator==(const Picture&) const = default;
};

class VirtualDisplay {
 public:
  // Starts Xvfb with a screen of the given size (1280x1024) on a free display number.
  explicit VirtualDisplay(int width = 1280, int height = 1024);
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  const std::string& name() const { return name_; }  // e.g. ":12", for DISPLAY
  // The mapped top-level window with this title; 0 if none shows up within 10 s.
  Window waitForWindow(const std::string& title);
  Picture windowPicture(Window window);
  // Asks the window to close, as a window manager's close button does.
  void closeWindow(Window window);

 private:
  int server_ = -1;
  std::string name_;
  Display* display_ = nullptr;
};

// A PNG file as RGB pixels (empty on failure).
Picture readPng(const std::string& path);

}  // namespace frontend_test
