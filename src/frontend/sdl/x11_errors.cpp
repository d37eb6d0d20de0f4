#include "frontend/sdl/x11_errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <dlfcn.h>

namespace frontend::sdl {
namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler);

ErrorHandler xlibHandler = nullptr;  // Xlib's own: prints the error and exits

// A message for a window that no longer exists has no one to reach: nothing is lost.
int ignoreMessagesToClosedWindows(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return xlibHandler != nullptr ? xlibHandler(display, error) : 0;
}

}  // namespace

void tolerateMessagesToClosedWindows() {
  // Before SDL starts: SDL keeps the handler it finds and puts it back before it closes
  // its connections, which is when such an error is read. Xlib stays loaded for SDL.
  void* xlib = dlopen("libX11.so.6", RTLD_LAZY);
  if (xlib == nullptr) return;
  const auto setHandler = reinterpret_cast<SetErrorHandler>(dlsym(xlib, "XSetErrorHandler"));
  if (setHandler == nullptr) return;
  const ErrorHandler previous = setHandler(ignoreMessagesToClosedWindows);
  if (previous != ignoreMessagesToClosedWindows) xlibHandler = previous;
}

}  // namespace frontend::sdl
