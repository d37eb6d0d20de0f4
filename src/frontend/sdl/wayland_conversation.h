#pragma once
// The probe's talk with a Wayland compositor: a sync request and the messages that come
// back, up to the callback's done event, which is what SDL's first round trip waits for.
#include "frontend/sdl/display_probe.h"
#include "frontend/sdl/probe_socket.h"

namespace frontend::sdl {

DisplayAnswer converseWayland(ProbeSocket& socket);

}  // namespace frontend::sdl
