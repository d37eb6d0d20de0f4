#pragma once
// A virtual X display for runs of the real window, as xvfb-run gives one, and what a
// user sees and does there: find the window, read its pixels, close it. X errors and a
// lost connection count as failed checks of the running test; they never end it.
// Google Test first: Xlib defines macros (None, Bool) that clash with its names.
#include <gtest/gtest.h>
// Xlib after it.
#include <X11/Xlib.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/child_process.h"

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
  // The mapped top-level window with this title; 0 if none shows up within a minute.
  Window waitForWindow(const std::string& title);
  Picture windowPicture(Window window);
  // Width and height of the icon the window set for the desktop; 0, 0 without one.
  std::pair<int, int> iconSize(Window window);
  // Asks the window to close, as a window manager's close button does.
  void closeWindow(Window window);
  // Resizes the window as a user dragging its lower right corner does: the pointer
  // goes along, its motion arriving with the new size (there is no window manager).
  void resizeWindow(Window window, int width, int height);
  // The smallest size the window asks a window manager to allow; 0, 0 without one.
  std::pair<int, int> minimumSize(Window window);
  // Ends the X server under the connection (for tests of this class).
  void stopServer() { server_->stop(std::chrono::seconds(10)); }

 private:
  // Waits for the server's answers and reports its errors (but those `expected`
  // finds harmless) as failures; false once the connection is lost.
  bool usable(const char* what, bool (*expected)(const XErrorEvent&) = nullptr);

  std::optional<test_support::ChildProcess> server_;
  std::string name_;
  Display* display_ = nullptr;
  bool broken_ = false;
};

// A PNG file as RGB pixels (empty on failure).
Picture readPng(const std::string& path);

}  // namespace frontend_test
