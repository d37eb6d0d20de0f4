#include "x_display.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <png.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace frontend_test {
namespace {

Window findTitled(Display* display, Window parent, const std::string& title) {
  Window root = 0, parentOut = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display, parent, &root, &parentOut, &children, &count) == 0) return 0;
  Window found = 0;
  for (unsigned int i = 0; i < count && found == 0; ++i) {
    char* name = nullptr;
    XWindowAttributes attributes;
    if (XFetchName(display, children[i], &name) != 0 && name != nullptr) {
      if (title == name && XGetWindowAttributes(display, children[i], &attributes) != 0 &&
          attributes.map_state == IsViewable) {
        found = children[i];
      }
      XFree(name);
    }
    if (found == 0) found = findTitled(display, children[i], title);
  }
  if (children != nullptr) XFree(children);
  return found;
}

// Starts Xvfb on display `number`; it writes the number to the pipe once it is ready.
// False when it could not (the number is taken, for instance).
bool startXvfb(int number, const std::string& screen, int& server) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return false;
  server = fork();
  if (server == 0) {
    close(pipeFds[0]);
    const std::string display = ":" + std::to_string(number), fd = std::to_string(pipeFds[1]);
    execlp("Xvfb", "Xvfb", display.c_str(), "-displayfd", fd.c_str(), "-screen", "0",
           screen.c_str(), "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeFds[1]);
  char ready[32] = {};
  const ssize_t length = read(pipeFds[0], ready, sizeof ready - 1);
  close(pipeFds[0]);
  if (length > 0) return true;
  waitpid(server, nullptr, 0);
  server = -1;
  return false;
}

}  // namespace

// Tests run side by side, so each picks display numbers of its own and tries the next
// where one is taken.
VirtualDisplay::VirtualDisplay(int width, int height) {
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  for (int attempt = 0; attempt < 20 && display_ == nullptr; ++attempt) {
    const int number = 100 + (getpid() * 13 + attempt * 37) % 900;
    if (!startXvfb(number, screen, server_)) continue;
    name_ = ":" + std::to_string(number);
    display_ = XOpenDisplay(name_.c_str());
    if (display_ == nullptr) {
      kill(server_, SIGTERM);
      waitpid(server_, nullptr, 0);
      server_ = -1;
    }
  }
  if (display_ == nullptr) throw std::runtime_error("Xvfb did not start");
}

VirtualDisplay::~VirtualDisplay() {
  if (display_ != nullptr) XCloseDisplay(display_);
  if (server_ > 0) {
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }
}

Window VirtualDisplay::waitForWindow(const std::string& title) {
  for (int attempt = 0; attempt < 200; ++attempt) {
    if (const Window w = findTitled(display_, DefaultRootWindow(display_), title)) return w;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return 0;
}

Picture VirtualDisplay::windowPicture(Window window) {
  XWindowAttributes attributes;
  Picture picture;
  if (XGetWindowAttributes(display_, window, &attributes) == 0) return picture;
  XImage* image = XGetImage(display_, window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (image == nullptr) return picture;
  picture.width = attributes.width;
  picture.height = attributes.height;
  picture.rgb.reserve(static_cast<std::size_t>(picture.width * picture.height * 3));
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);  // 24-bit TrueColor: 0xRRGGBB
      picture.rgb.push_back(static_cast<std::uint8_t>(pixel >> 16));
      picture.rgb.push_back(static_cast<std::uint8_t>(pixel >> 8));
      picture.rgb.push_back(static_cast<std::uint8_t>(pixel));
    }
  }
  XDestroyImage(image);
  return picture;
}

void VirtualDisplay::closeWindow(Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display_, window, False, NoEventMask, &event);
  XFlush(display_);
}

Picture readPng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  Picture picture;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return picture;
  image.format = PNG_FORMAT_RGB;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.rgb.resize(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr) == 0) return {};
  return picture;
}

}  // namespace frontend_test
