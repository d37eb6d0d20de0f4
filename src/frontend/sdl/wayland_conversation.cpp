/*
 * Sends one sync request, then reads whole messages until one concerns the callback or reports a
 * display error, or the socket step fails; the last step decides the answer.
 */
#include "frontend/sdl/wayland_conversation.h"

#include <array>
#include <cstdint>
#include <vector>

namespace frontend::sdl {
namespace {

using Step = ProbeSocket::Step;

constexpr std::uint32_t kWaylandDisplayObject = 1, kWaylandCallbackObject = 2;
constexpr std::uint32_t kWaylandErrorEvent = 0;

}  // namespace

DisplayAnswer converseWayland(ProbeSocket& socket) {
  // The second word holds the message size, 12 bytes for three words, above opcode 0, sync.
  const std::array<std::uint32_t, 3> sync = {kWaylandDisplayObject, 12u << 16,
                                             kWaylandCallbackObject};
  Step step = socket.send(sync.data(), sizeof sync);
  std::array<std::uint32_t, 2> header{};  // object, then size << 16 | opcode
  std::vector<char> body;
  while (step == Step::done) {
    step = socket.receive(header.data(), sizeof header);
    if (step != Step::done) break;
    const std::uint32_t size = header[1] >> 16, opcode = header[1] & 0xFFFF;
    if (size < sizeof header) break;  // no Wayland message: the client gives up at once
    body.resize(size - sizeof header);
    // The body goes unused but must be read, or the next header would start inside it.
    step = socket.receive(body.data(), body.size());
    const bool error = header[0] == kWaylandDisplayObject && opcode == kWaylandErrorEvent;
    if (header[0] == kWaylandCallbackObject || error) break;
  }
  return answerAfter(step);
}

}  // namespace frontend::sdl
