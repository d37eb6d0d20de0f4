#include "support/scratch_directory.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace test_support {
namespace {

namespace fs = std::filesystem;

// Everything a test should leave writable again before it is removed: a test may
// have taken a directory's permissions away to show a refusal.
void makeRemovable(const fs::path& root) {
  std::error_code ignored;
  fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ignored);
  for (auto it = fs::recursive_directory_iterator(
           root, fs::directory_options::skip_permission_denied, ignored);
       it != fs::recursive_directory_iterator(); it.increment(ignored)) {
    if (it->is_directory(ignored) && !it->is_symlink(ignored)) {
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
  }
}

// One directory per test process holds all its scratch directories, and goes with
// the process: a test that ends normally leaves nothing under /tmp.
class ProcessScratchRoot {
 public:
  explicit ProcessScratchRoot(const std::string& suite)
      : owner_(getpid()), path_("/tmp/farbcode-" + suite + "-XXXXXX") {
    if (mkdtemp(path_.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  }
  ~ProcessScratchRoot() {
    if (getpid() != owner_) return;  // a forked child that exits normally keeps it
    std::error_code ignored;
    makeRemovable(path_);
    fs::remove_all(path_, ignored);
  }
  ProcessScratchRoot(const ProcessScratchRoot&) = delete;
  ProcessScratchRoot& operator=(const ProcessScratchRoot&) = delete;
  const std::string& path() const { return path_; }

 private:
  pid_t owner_;
  std::string path_;
};

}  // namespace

std::string newScratchDirectory(const std::string& suite) {
  static const ProcessScratchRoot root(suite);
  std::string pattern = root.path() + "/" + suite + "-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

}  // namespace test_support
