#pragma once
// Where drive C:'s directories are read: the entries of a directory as host names
// with their kind, before DOS names them. The program reads the host directory;
// a test can hand in names that were never created as files.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pc {

inline constexpr std::uint8_t kDirectoryAttribute = 0x10;
inline constexpr std::uint8_t kFileAttribute = 0x20;

// One entry of a directory: its host name and its attribute byte (10h directory,
// 20h file).
struct SourceEntry {
  std::string hostName;
  std::uint8_t attribute = 0;
};

class DirectorySource {
 public:
  virtual ~DirectorySource() = default;

  // Whether the drive has a directory at all; a drive without one is not ready.
  virtual bool isOpen() const = 0;
  // The directories and plain files of the directory reached by the host names
  // `path` from the root, in any order; nothing when it cannot be opened.
  virtual std::optional<std::vector<SourceEntry>> read(
      const std::vector<std::string>& path) const = 0;
  // Whether read() can open that directory, without reading it.
  virtual bool canOpen(const std::vector<std::string>& path) const = 0;
};

}  // namespace pc
