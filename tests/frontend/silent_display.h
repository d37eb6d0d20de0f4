#pragma once
// A display that takes connections and never says a word, as a hung X server or a
// stale forwarded display does, or an X server that falls silent part way through the
// connection setup, and the environment that points a program at it.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "fake_x_server.h"

namespace frontend_test {

enum class SilentKind {
  xUnixSocket,
  xTcp,
  wayland,
  xAfterTheFirstBytes,  // 8 bytes of the setup reply, then silence
  xAfterTheSetup,       // the whole setup, then no reply to any request
};
// For test names and messages.
const char* nameOf(SilentKind kind);
inline void PrintTo(SilentKind kind, std::ostream* out) {
  *out << nameOf(kind);
}

class SilentDisplay {
 public:
  explicit SilentDisplay(SilentKind kind);  // throws std::runtime_error
  ~SilentDisplay();
  SilentDisplay(const SilentDisplay&) = delete;
  SilentDisplay& operator=(const SilentDisplay&) = delete;

  // Settings ("NAME=value", "NAME=" to remove) that make it the only display there is.
  const std::vector<std::string>& environment() const { return environment_; }

 private:
  void listenOnX11Socket();
  void listenOnTcp();
  void listenForWayland();
  void serveX(const XServerScript& script);

  int listener_ = -1;
  std::string socketPath_;  // the socket file this object made, if any
  std::string directory_;   // the runtime directory this object made, if any
  std::vector<std::string> environment_;
  std::optional<FakeXServer> server_;
};

}  // namespace frontend_test
