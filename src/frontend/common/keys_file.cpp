#include "frontend/common/keys_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "frontend/common/descriptor.h"
#include "text/quoted.h"

namespace frontend {
namespace {

[[noreturn]] void refuse(const std::string& path, const std::string& what) {
  throw KeysFileError("Tastendatei " + txt::quoted(path) + " " + what);
}

// Why the file could not be read, in the words of farbcode's other messages.
[[noreturn]] void refuseUnreadable(const std::string& path, int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      refuse(path, "fehlt");
    case EACCES:
    case EPERM:
      refuse(path, "ist nicht lesbar: keine Berechtigung");
    case EISDIR:
      refuse(path, "ist ein Verzeichnis");
    default:
      refuse(path, "ist nicht lesbar (Fehler " + std::to_string(error) + ")");
  }
}

[[noreturn]] void refuseTooLarge(const std::string& path) {
  refuse(path, "ist größer als " + std::to_string(kMaxKeysFileBytes / (1024 * 1024)) + " MiB");
}

void checkKind(const std::string& path, const struct stat& info) {
  if (S_ISREG(info.st_mode)) {
    if (static_cast<std::uintmax_t>(info.st_size) > kMaxKeysFileBytes) refuseTooLarge(path);
    return;
  }
  if (S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode)) return;
  refuse(path, S_ISDIR(info.st_mode) ? "ist ein Verzeichnis" : "ist keine gewöhnliche Datei");
}

// Reads to the end, but never more than one byte past the limit.
std::string readBounded(int fd, const std::string& path, std::size_t expected) {
  std::string text;
  text.reserve(expected);
  char chunk[64 * 1024];
  for (;;) {
    const ssize_t count = read(fd, chunk, sizeof chunk);
    if (count == 0) return text;
    if (count < 0) {
      if (errno == EINTR) continue;
      refuseUnreadable(path, errno);
    }
    if (text.size() + static_cast<std::size_t>(count) > kMaxKeysFileBytes) refuseTooLarge(path);
    text.append(chunk, static_cast<std::size_t>(count));
  }
}

}  // namespace

std::string readKeysFile(const std::string& path) {
  Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
  if (file.get() < 0) refuseUnreadable(path, errno);
  struct stat info {};
  if (fstat(file.get(), &info) != 0) refuseUnreadable(path, errno);
  checkKind(path, info);
  const std::size_t expected = S_ISREG(info.st_mode) ? static_cast<std::size_t>(info.st_size) : 0;
  std::string text = readBounded(file.get(), path, expected);
  if (::close(file.release()) != 0) refuseUnreadable(path, errno);
  return text;
}

}  // namespace frontend
