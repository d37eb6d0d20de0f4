#pragma once
// The host directory that is drive C: everything is opened beneath its root, so
// that no path and no symbolic link leads outside it (the kernel refuses any
// resolution that would leave the root, a ".." at the root included).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "pc/directory_source.h"

namespace pc {

// A directory holding more entries is read only up to this many.
inline constexpr std::size_t kMaxListedEntries = 1'000'000;

class HostDirectory : public DirectorySource {
 public:
  // An unopenable root leaves the drive without a directory (isOpen() false).
  explicit HostDirectory(const std::filesystem::path& root);
  ~HostDirectory() override;
  HostDirectory(const HostDirectory&) = delete;
  HostDirectory& operator=(const HostDirectory&) = delete;

  bool isOpen() const override { return rootFd_ >= 0; }

  // The directory is opened beneath the root. Links are read as what they lead to
  // when that lies beneath the root, else left out, as are devices, sockets and
  // pipes.
  std::optional<std::vector<SourceEntry>> read(const std::vector<std::string>& path) const override;
  bool canOpen(const std::vector<std::string>& path) const override;

 private:
  int openBeneath(const std::string& relative, bool directoryOnly) const;

  int rootFd_ = -1;
};

}  // namespace pc
