#pragma once
// SDL wakes a thread that waits for events by sending a message to the window over a
// second X connection. When the window closes at that moment (a key that ends the
// program, on a busy machine), the server refuses the message with BadWindow, and
// Xlib's default handler ends farbcode with status 1 as it shuts down.

namespace frontend::sdl {

// Ignores BadWindow for messages sent to a window that is gone; every other X error
// goes on to Xlib's own handler. Called before SDL starts on X11.
void tolerateMessagesToClosedWindows();

}  // namespace frontend::sdl
