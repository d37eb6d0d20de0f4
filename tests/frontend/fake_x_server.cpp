#include "fake_x_server.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <stdexcept>

namespace frontend_test {
namespace {

std::string littleEndian16(std::size_t value) {
  return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8 & 0xFF)};
}

std::string littleEndian32(std::uint32_t value) {
  return littleEndian16(value & 0xFFFF) + littleEndian16(value >> 16);
}

std::size_t padded(std::size_t size) {
  return (size + 3) / 4 * 4;
}

bool writeAll(int fd, const std::string& bytes) {
  return bytes.empty() ||
         send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

// An abstract name, as X servers on Linux have beside the socket file.
bool listenAbstract(int fd, const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path + 1, path.data(), path.size());
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + path.size());
  return bind(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0 && listen(fd, 16) == 0;
}

}  // namespace

std::string xSetupAcceptedHeader(int units) {
  return std::string("\x01\x00", 2) + littleEndian16(11) + littleEndian16(0) +
         littleEndian16(static_cast<std::size_t>(units));
}

std::string xSetupAccepted() {
  const std::string vendor = "fake";  // a multiple of 4 bytes: no padding
  const std::string identifiers = littleEndian32(0) + littleEndian32(0x00200000) +
                                  littleEndian32(0x001FFFFF) + littleEndian32(0);
  const std::string counts = littleEndian16(vendor.size()) + littleEndian16(0xFFFF) +
                             std::string{1, 1, 0, 0, 32, 32, 8, '\xff'} + littleEndian32(0);
  const std::string format{24, 32, 32, 0, 0, 0, 0, 0};  // depth 24 in 32 bits a pixel
  const std::string screen = littleEndian32(0x100) + littleEndian32(0x20) +
                             littleEndian32(0xFFFFFF) + littleEndian32(0) + littleEndian32(0) +
                             littleEndian16(1024) + littleEndian16(768) + littleEndian16(270) +
                             littleEndian16(200) + littleEndian16(1) + littleEndian16(1) +
                             littleEndian32(0x21) + std::string{0, 0, 24, 1};
  const std::string depth = std::string{24, 0} + littleEndian16(1) + littleEndian32(0);
  const std::string visual = littleEndian32(0x21) + std::string{4, 8} + littleEndian16(256) +
                             littleEndian32(0xFF0000) + littleEndian32(0xFF00) +
                             littleEndian32(0xFF) + littleEndian32(0);
  const std::string body = identifiers + counts + vendor + format + screen + depth + visual;
  return xSetupAcceptedHeader(static_cast<int>(body.size() / 4)) + body;
}

std::string xSetupFailed(const std::string& reason) {
  std::string text = reason;
  text.resize(padded(reason.size()), '\0');
  return std::string(1, '\0') + static_cast<char>(reason.size()) + littleEndian16(11) +
         littleEndian16(0) + littleEndian16(text.size() / 4) + text;
}

// The counts are big-endian, unlike the little-endian talk of these tests.
std::string xAuthorityEntry(std::uint16_t family, const std::string& address,
                            const std::string& number, const std::string& name,
                            const std::string& data) {
  std::string entry{static_cast<char>(family >> 8), static_cast<char>(family & 0xFF)};
  for (const std::string* field : {&address, &number, &name, &data}) {
    entry += static_cast<char>(field->size() >> 8);
    entry += static_cast<char>(field->size() & 0xFF);
    entry += *field;
  }
  return entry;
}

FakeXServer::FakeXServer(XServerScript script) : script_(std::move(script)) {
  for (int attempt = 0; attempt < 50 && listener_ < 0; ++attempt) {
    number_ = 10000 + (getpid() * 7 + attempt * 31) % 10000;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && listenAbstract(fd, "/tmp/.X11-unix/X" + std::to_string(number_))) {
      listener_ = fd;
    } else if (fd >= 0) {
      close(fd);
    }
  }
  if (listener_ < 0 || pipe2(stop_, O_CLOEXEC) != 0) {
    if (listener_ >= 0) close(listener_);
    throw std::runtime_error("no fake X server");
  }
  thread_ = std::thread([this] { serve(); });
}

FakeXServer::~FakeXServer() {
  close(stop_[1]);  // the serving thread sees the pipe's end and returns
  thread_.join();
  close(stop_[0]);
  close(listener_);
  for (const int client : clients_) close(client);
}

std::vector<FakeXServer::Authorisation> FakeXServer::authorisations() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return authorisations_;
}

bool FakeXServer::readAll(int fd, void* data, std::size_t size) {
  auto* bytes = static_cast<char*>(data);
  while (size > 0) {
    pollfd watched[2] = {{fd, POLLIN, 0}, {stop_[0], POLLIN, 0}};
    if (poll(watched, 2, -1) < 0 && errno != EINTR) return false;
    if (watched[1].revents != 0) return false;
    if (watched[0].revents == 0) continue;
    const ssize_t got = read(fd, bytes, size);
    if (got <= 0) return false;
    bytes += got;
    size -= static_cast<std::size_t>(got);
  }
  return true;
}

// One client at a time: each is talked to until its script ends, then kept open.
void FakeXServer::serve() {
  for (;;) {
    pollfd watched[2] = {{listener_, POLLIN, 0}, {stop_[0], POLLIN, 0}};
    if (poll(watched, 2, -1) < 0 && errno != EINTR) return;
    if (watched[1].revents != 0) return;
    if (watched[0].revents == 0) continue;
    const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    clients_.push_back(client);  // kept open: a silent server does not hang up
    converse(client);
  }
}

// The setup request: byte order, protocol version, the lengths of the authorisation's
// name and data, then both padded to 4 bytes.
void FakeXServer::converse(int client) {
  unsigned char header[12];
  if (!readAll(client, header, sizeof header)) return;
  const std::size_t nameSize = header[6] | header[7] << 8, dataSize = header[8] | header[9] << 8;
  std::string name(padded(nameSize), '\0'), data(padded(dataSize), '\0');
  if (!readAll(client, name.data(), name.size()) || !readAll(client, data.data(), data.size())) {
    return;
  }
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    authorisations_.push_back({name.substr(0, nameSize), data.substr(0, dataSize)});
  }
  if (!writeAll(client, script_.setupReply) || !script_.answersRequests) return;
  unsigned char request[4];
  for (std::uint16_t sequence = 1; readAll(client, request, sizeof request); ++sequence) {
    const std::size_t units = request[2] | request[3] << 8;  // the request's length
    std::string rest(units > 0 ? units * 4 - 4 : 0, '\0');
    if (units == 0 || !readAll(client, rest.data(), rest.size())) return;
    std::string reply = std::string("\x01\x00", 2) + littleEndian16(sequence);
    reply.resize(32, '\0');
    if (!writeAll(client, script_.beforeEachReply + reply)) return;
  }
}

}  // namespace frontend_test
