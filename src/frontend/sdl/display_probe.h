#pragma once
// Whether the desktop a window would go on answers at all: SDL waits for an X server or
// Wayland compositor without a time limit, so one that accepts the connection and never
// answers, or falls silent part way, would hang farbcode at start-up. The probe goes
// through the connection up to a first answered request first, all within one limit.
#include <chrono>
#include <string>

namespace frontend::sdl {

enum class DisplayAnswer {
  answers,      // it answered a first request, refused us, or closed the connection:
                // SDL will not wait forever
  silent,       // connected, but the time limit passed before that
  unreachable,  // nothing there to connect to
  unknown,      // not a kind of address the probe knows; SDL is left to try
};

// Sets up a connection to the X server named in DISPLAY and sends it a first request.
DisplayAnswer probeX(const std::string& display, std::chrono::milliseconds limit);
// Sends the Wayland compositor at `socketPath` a sync request.
DisplayAnswer probeWayland(const std::string& socketPath, std::chrono::milliseconds limit);

// The SDL video driver to use: the first of SDL's own order (or of SDL_VIDEODRIVER)
// whose display answers, or that the probe cannot judge; empty when none is there at
// all. Throws std::runtime_error when a display is there but none answers.
std::string answeringVideoDriver(std::chrono::milliseconds limit);

}  // namespace frontend::sdl
