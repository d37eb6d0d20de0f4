#pragma once
// A temporary host directory built by a test, for the emulated drive C:. It is
// removed with everything in it when the fixture goes.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace host_testing {

class HostFixture {
 public:
  HostFixture() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "farbcode-drive-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    root_ = pattern;
  }
  ~HostFixture() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  HostFixture(const HostFixture&) = delete;
  HostFixture& operator=(const HostFixture&) = delete;

  const std::filesystem::path& root() const { return root_; }

  // A file (and the directories above it) at a path relative to the root.
  HostFixture& file(const std::string& relative) {
    const auto path = root_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "x";
    return *this;
  }
  HostFixture& directory(const std::string& relative) {
    std::filesystem::create_directories(root_ / relative);
    return *this;
  }
  // A symbolic link at `relative` holding `target` as it is written.
  HostFixture& link(const std::string& relative, const std::string& target) {
    std::filesystem::create_symlink(target, root_ / relative);
    return *this;
  }

 private:
  std::filesystem::path root_;
};

}  // namespace host_testing
