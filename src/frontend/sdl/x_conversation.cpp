#include "frontend/sdl/x_conversation.h"

#include <netinet/in.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frontend/sdl/x_authority.h"

namespace frontend::sdl {
namespace {

using Step = ProbeSocket::Step;

constexpr std::uint8_t kXSetupSuccess = 1;
constexpr std::uint8_t kXGetInputFocus = 43;

void appendPadded(std::vector<std::uint8_t>& bytes, const std::string& text) {
  bytes.insert(bytes.end(), text.begin(), text.end());
  bytes.resize((bytes.size() + 3) / 4 * 4, 0);
}

void appendLittleEndian16(std::vector<std::uint8_t>& bytes, std::size_t value) {
  bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
  bytes.push_back(static_cast<std::uint8_t>(value >> 8 & 0xFF));
}

// The connection setup: little-endian byte order, protocol 11.0, the cookie if any.
std::vector<std::uint8_t> xSetupRequest(const std::optional<XCookie>& cookie) {
  const std::string name = cookie ? cookie->name : "", data = cookie ? cookie->data : "";
  std::vector<std::uint8_t> request = {'l', 0, 11, 0, 0, 0};
  appendLittleEndian16(request, name.size());
  appendLittleEndian16(request, data.size());
  request.insert(request.end(), {0, 0});
  appendPadded(request, name);
  appendPadded(request, data);
  return request;
}

// The setup reply, header and all that it announces. A refusal is an answer too: the
// client gives up at once.
Step receiveXSetupReply(ProbeSocket& socket, bool& accepted) {
  std::array<std::uint8_t, 8> header{};
  const Step step = socket.receive(header.data(), header.size());
  if (step != Step::done) return step;
  accepted = header[0] == kXSetupSuccess;
  std::vector<std::uint8_t> rest(4u * (header[6] | header[7] << 8));  // in 4-byte units
  return socket.receive(rest.data(), rest.size());
}

// GetInputFocus, the smallest request with a reply, and the first reply or error that
// comes back (events may come before it).
Step xRoundTrip(ProbeSocket& socket) {
  const std::array<std::uint8_t, 4> getInputFocus = {kXGetInputFocus, 0, 1, 0};
  Step step = socket.send(getInputFocus.data(), getInputFocus.size());
  std::array<std::uint8_t, 32> message{};
  while (step == Step::done) {
    step = socket.receive(message.data(), message.size());
    if (step == Step::done && message[0] <= 1) break;  // 0 an error, 1 a reply
  }
  return step;
}

std::string hostName() {
  std::array<char, 256> name{};
  if (gethostname(name.data(), name.size() - 1) != 0) return "";
  return name.data();
}

std::pair<XAddressFamily, std::string> ipv4AuthorityAddress(const in_addr& ip) {
  if (ip.s_addr == htonl(INADDR_LOOPBACK)) return {XAddressFamily::local, hostName()};
  return {XAddressFamily::internet, std::string(reinterpret_cast<const char*>(&ip), sizeof ip)};
}

// How X clients look a server up in the authority file: by its address, the loopback
// address or a local socket as this machine.
std::pair<XAddressFamily, std::string> authorityAddress(const sockaddr* address) {
  if (address->sa_family == AF_INET) {
    return ipv4AuthorityAddress(reinterpret_cast<const sockaddr_in*>(address)->sin_addr);
  }
  if (address->sa_family == AF_INET6) {
    const in6_addr& ip = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
    if (IN6_IS_ADDR_V4MAPPED(&ip)) {
      in_addr v4{};
      std::memcpy(&v4, ip.s6_addr + 12, sizeof v4);
      return ipv4AuthorityAddress(v4);
    }
    if (!IN6_IS_ADDR_LOOPBACK(&ip)) {
      return {XAddressFamily::internet6,
              std::string(reinterpret_cast<const char*>(&ip), sizeof ip)};
    }
  }
  return {XAddressFamily::local, hostName()};
}

}  // namespace

DisplayAnswer converseX(ProbeSocket& socket, const sockaddr* server, int display) {
  const auto [family, address] = authorityAddress(server);
  const std::vector<std::uint8_t> setup = xSetupRequest(userXCookie(family, address, display));
  bool accepted = false;
  Step step = socket.send(setup.data(), setup.size());
  if (step == Step::done) step = receiveXSetupReply(socket, accepted);
  if (step == Step::done && accepted) step = xRoundTrip(socket);
  return answerAfter(step);
}

}  // namespace frontend::sdl
