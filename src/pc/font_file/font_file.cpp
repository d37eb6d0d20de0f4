#include "pc/font_file/font_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdint>
#include <vector>

namespace pc {
namespace {

// Opens without waiting (a FIFO would block the open) and only a regular file.
gzFile openRegularFile(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) throw FontError("die Schriftdatei lässt sich nicht öffnen");
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    throw FontError("die Schrift ist keine gewöhnliche Datei");
  }
  gzFile file = gzdopen(fd, "rb");
  if (file == nullptr) {
    close(fd);
    throw FontError("die Schriftdatei lässt sich nicht öffnen");
  }
  return file;
}

}  // namespace

Font loadPsfFont(const std::string& path) {
  gzFile file = openRegularFile(path);
  std::vector<std::uint8_t> bytes;
  std::uint8_t chunk[8192];
  int got = 0;
  constexpr std::size_t kLargestFont = std::size_t{1} << 22;  // no console font is this large
  while ((got = gzread(file, chunk, sizeof chunk)) > 0 && bytes.size() <= kLargestFont) {
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  const bool failed = got < 0;
  gzclose(file);
  if (failed) throw FontError("die Schriftdatei ist nicht lesbar");
  if (bytes.size() > kLargestFont) throw FontError("die Schriftdatei ist zu groß");
  return parsePsfFont(bytes);
}

}  // namespace pc
