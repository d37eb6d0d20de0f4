#pragma once
// The file of --keys-file, read with a bound on its size.
#include <cstddef>
#include <stdexcept>
#include <string>

namespace frontend {

// A keys file that cannot be used: missing, unreadable, not a file, or too large.
class KeysFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Far above any real script: a session of a million keys takes about 1.5 MiB.
inline constexpr std::size_t kMaxKeysFileBytes = 64 * 1024 * 1024;

// The whole text of a regular file, a pipe or a character device (a terminal,
// /dev/stdin) of at most kMaxKeysFileBytes. A directory or any other kind of file
// is refused.
std::string readKeysFile(const std::string& path);

}  // namespace frontend
