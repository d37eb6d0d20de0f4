#pragma once
// The cookie an X client shows the server: the MIT-MAGIC-COOKIE-1 entry of the user's
// authority file (XAUTHORITY, else ~/.Xauthority) that matches the server's address
// and display number, chosen as X clients choose it.
#include <cstdint>
#include <optional>
#include <string>

namespace frontend::sdl {

// How the authority file names the machine a server runs on.
enum class XAddressFamily : std::uint16_t {
  internet = 0,
  internet6 = 6,
  local = 256,  // this machine, by its host name
  wild = 65535,
};

struct XCookie {
  std::string name;  // the protocol, MIT-MAGIC-COOKIE-1
  std::string data;
};

// The entry for `address` (a host name for `local`, the address bytes otherwise) and
// `display`, from the authority file's contents `file`.
std::optional<XCookie> findXCookie(const std::string& file, XAddressFamily family,
                                   const std::string& address, int display);

// The same from the user's authority file; none when it is missing or unreadable.
std::optional<XCookie> userXCookie(XAddressFamily family, const std::string& address, int display);

}  // namespace frontend::sdl
