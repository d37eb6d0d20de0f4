#include "pc/host_directory.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#if __has_include(<linux/openat2.h>)
#include <linux/openat2.h>
#include <sys/syscall.h>
#define FARBCODE_HAVE_OPENAT2 1
#endif

#include <algorithm>
#include <cerrno>

namespace pc {
namespace {

std::string joined(const std::vector<std::string>& path) {
  std::string relative = ".";
  for (const std::string& name : path) relative += "/" + name;
  return relative;
}

// openat2 with RESOLVE_BENEATH: a ".." or a link that would leave the root fails
// (EXDEV), magic links of /proc are refused as well.
// Where the system has no openat2 (the page's file system), as if the kernel had none.
int openat2Beneath(int rootFd, const std::string& relative, int flags) {
#ifdef FARBCODE_HAVE_OPENAT2
  open_how how{};
  how.flags = static_cast<std::uint64_t>(flags | O_CLOEXEC);
  how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
  return static_cast<int>(syscall(SYS_openat2, rootFd, relative.c_str(), &how, sizeof how));
#else
  (void)rootFd, (void)relative, (void)flags;
  errno = ENOSYS;
  return -1;
#endif
}

// Without openat2 each name is opened on its own and no link is followed at all.
int openWalking(int rootFd, const std::vector<std::string>& path, int flags) {
  int fd = openat(rootFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  for (std::size_t i = 0; fd >= 0 && i < path.size(); ++i) {
    const bool last = i + 1 == path.size();
    const int next = openat(fd, path[i].c_str(),
                            (last ? flags : O_RDONLY | O_DIRECTORY) | O_NOFOLLOW | O_CLOEXEC);
    close(fd);
    fd = next;
  }
  return fd;
}

void closeQuietly(int fd) {
  if (fd >= 0) close(fd);  // read-only descriptors: nothing is lost when close fails
}

}  // namespace

HostDirectory::HostDirectory(const std::filesystem::path& root)
    : rootFd_(open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}

HostDirectory::~HostDirectory() {
  closeQuietly(rootFd_);
}

int HostDirectory::openBeneath(const std::string& relative, bool directoryOnly) const {
  const int flags = directoryOnly ? O_RDONLY | O_DIRECTORY : O_PATH;
  const int fd = openat2Beneath(rootFd_, relative, flags);
  if (fd >= 0 || errno != ENOSYS) return fd;
  std::vector<std::string> path;
  for (std::size_t start = 2; start < relative.size();) {  // skip the leading "./"
    const std::size_t slash = std::min(relative.find('/', start), relative.size());
    path.push_back(relative.substr(start, slash - start));
    start = slash + 1;
  }
  return openWalking(rootFd_, path, flags);
}

bool HostDirectory::canOpen(const std::vector<std::string>& path) const {
  if (!isOpen()) return false;
  const int fd = openBeneath(joined(path), true);
  closeQuietly(fd);
  return fd >= 0;
}

std::optional<std::vector<SourceEntry>> HostDirectory::read(
    const std::vector<std::string>& path) const {
  if (!isOpen()) return std::nullopt;
  const std::string relative = joined(path);
  const int fd = openBeneath(relative, true);
  if (fd < 0) return std::nullopt;
  DIR* directory = fdopendir(fd);
  if (directory == nullptr) {
    closeQuietly(fd);
    return std::nullopt;
  }
  std::vector<SourceEntry> entries;
  while (entries.size() < kMaxListedEntries) {
    const dirent* entry = readdir(directory);
    if (entry == nullptr) break;
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    unsigned char type = entry->d_type;
    if (type == DT_LNK || type == DT_UNKNOWN) {
      // What a link leads to counts, and only when it stays beneath the root.
      const int target = openBeneath(relative + "/" + name, false);
      struct stat status {};
      type = DT_UNKNOWN;
      if (target >= 0 && fstat(target, &status) == 0) {
        type = S_ISDIR(status.st_mode) ? DT_DIR : S_ISREG(status.st_mode) ? DT_REG : DT_UNKNOWN;
      }
      closeQuietly(target);
    }
    if (type == DT_DIR) entries.push_back({name, kDirectoryAttribute});
    if (type == DT_REG) entries.push_back({name, kFileAttribute});
  }
  closedir(directory);
  return entries;
}

}  // namespace pc
