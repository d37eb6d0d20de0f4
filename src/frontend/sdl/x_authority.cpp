/*
 * Finds the cookie for one X server in the user's authority file. The path comes from the
 * environment, the file is read whole into a string, and EntryReader walks that string until an
 * entry fits the machine, the display and the protocol. Every failure on the way, from an unset
 * HOME to a truncated entry, ends as no cookie rather than as an error.
 */
#include "frontend/sdl/x_authority.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "frontend/common/descriptor.h"

namespace frontend::sdl {
namespace {

constexpr const char* kCookieProtocol = "MIT-MAGIC-COOKIE-1";
// Far beyond any real authority file: a larger one is not read past this.
constexpr std::size_t kMostRead = 1 << 20;

struct Entry {
  std::uint16_t family = 0;
  std::string address, number, name, data;
};

// Reads the file's entries one by one: a family, then four counted strings, each
// count a big-endian 16-bit number.
class EntryReader {
 public:
  // Keeps a reference, so the string must outlive the reader.
  explicit EntryReader(const std::string& file) : file_(file) {}

  // False at the end or at a cut-off entry, which may leave `entry` partly filled.
  bool next(Entry& entry) {
    return number(entry.family) && text(entry.address) && text(entry.number) && text(entry.name) &&
           text(entry.data);
  }

 private:
  bool number(std::uint16_t& value) {
    if (file_.size() - at_ < 2) return false;
    // The high byte comes first: bytes 1 and 0 give 256, the family `local`.
    value = static_cast<std::uint16_t>(static_cast<unsigned char>(file_[at_]) << 8 |
                                       static_cast<unsigned char>(file_[at_ + 1]));
    at_ += 2;
    return true;
  }
  bool text(std::string& value) {
    std::uint16_t size = 0;
    // `at_` never passes the end, so the subtraction cannot wrap.
    if (!number(size) || file_.size() - at_ < size) return false;
    value = file_.substr(at_, size);
    at_ += size;
    return true;
  }

  const std::string& file_;
  std::size_t at_ = 0;
};

// A regular file only: a pipe or device in its place would block or never end.
std::string readAuthorityFile(const std::string& path) {
  Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  struct stat status {};
  // Checked on the open descriptor, so it describes the very file that is read. O_NONBLOCK keeps
  // the open itself from waiting on a pipe.
  if (file.get() < 0 || fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return "";
  std::string contents;
  char buffer[4096];
  while (contents.size() < kMostRead) {
    const ssize_t got = read(file.get(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    contents.append(buffer, static_cast<std::size_t>(got));
  }
  return contents;
}

std::string userAuthorityPath() {
  // A set XAUTHORITY wins even when empty; the home directory is then not tried.
  if (const char* named = std::getenv("XAUTHORITY")) return named;
  const char* home = std::getenv("HOME");
  return home != nullptr && *home != '\0' ? std::string(home) + "/.Xauthority" : "";
}

}  // namespace

std::optional<XCookie> findXCookie(const std::string& file, XAddressFamily family,
                                   const std::string& address, int display) {
  const std::string number = std::to_string(display);
  EntryReader reader(file);
  // The first matching entry wins, so the file's order matters.
  for (Entry entry; reader.next(entry);) {
    const bool anyMachine = entry.family == static_cast<std::uint16_t>(XAddressFamily::wild);
    const bool thisMachine =
        entry.family == static_cast<std::uint16_t>(family) && entry.address == address;
    // An entry without a number serves every display.
    const bool anyDisplay = entry.number.empty();
    if ((anyMachine || thisMachine) && (anyDisplay || entry.number == number) &&
        entry.name == kCookieProtocol) {
      return XCookie{entry.name, entry.data};
    }
  }
  return std::nullopt;
}

std::optional<XCookie> userXCookie(XAddressFamily family, const std::string& address, int display) {
  const std::string path = userAuthorityPath();
  if (path.empty()) return std::nullopt;
  return findXCookie(readAuthorityFile(path), family, address, display);
}

}  // namespace frontend::sdl
