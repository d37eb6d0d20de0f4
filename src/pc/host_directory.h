#pragma once
// The host directory that is drive C: everything is opened beneath its root, so
// that no path and no symbolic link leads outside it (the kernel refuses any
// resolution that would leave the root, a ".." at the root included).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pc {

inline constexpr std::uint8_t kDirectoryAttribute = 0x10;
inline constexpr std::uint8_t kFileAttribute = 0x20;
// A directory holding more entries is listed only up to this many.
inline constexpr std::size_t kMaxListedEntries = 1'000'000;

// One entry of a listing: its DOS name, the host name it stands for, and its
// attribute byte (10h directory, 20h file).
struct HostEntry {
  std::string dosName;
  std::string hostName;
  std::uint8_t attribute = 0;
};

class HostDirectory {
 public:
  // An unopenable root leaves the drive without a directory (isOpen() false).
  explicit HostDirectory(const std::filesystem::path& root);
  ~HostDirectory();
  HostDirectory(const HostDirectory&) = delete;
  HostDirectory& operator=(const HostDirectory&) = delete;

  bool isOpen() const { return rootFd_ >= 0; }
  const std::filesystem::path& root() const { return root_; }

  // The directories and plain files of the directory reached by the host names
  // `path` from the root, in the order of their host names; nothing when that
  // directory cannot be opened beneath the root. Links are listed as what they
  // lead to when that lies beneath the root, else left out, as are devices,
  // sockets and pipes.
  std::optional<std::vector<HostEntry>> list(const std::vector<std::string>& path) const;
  // Whether list() can open that directory, without reading it.
  bool canOpen(const std::vector<std::string>& path) const;

 private:
  int openBeneath(const std::string& relative, bool directoryOnly) const;

  std::filesystem::path root_;
  int rootFd_ = -1;
};

}  // namespace pc
