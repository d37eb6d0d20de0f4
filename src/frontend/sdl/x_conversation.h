#pragma once
// The probe's talk with an X server: the whole connection setup, with the cookie an X
// client would show, then one request and its reply. A server that answers all of it
// lets SDL's own connection as far as its first requests.
#include <sys/socket.h>

#include "frontend/sdl/display_probe.h"
#include "frontend/sdl/probe_socket.h"

namespace frontend::sdl {

// `socket` is connected to `server`, the server of X display number `display`.
DisplayAnswer converseX(ProbeSocket& socket, const sockaddr* server, int display);

}  // namespace frontend::sdl
