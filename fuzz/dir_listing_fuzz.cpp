// Hostile host names in drive C:: the input is up to 16 names separated by "/" (a
// leading "+" makes a directory). Every entry listed is a valid 8.3 name that leads
// back to its host file, and the file dialog opens, pages through and closes on them.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "display/bound_machine.h"
#include "display/display.h"
#include "pc/dos_listing.h"
#include "pc/dos_names.h"
#include "pc/host_directory.h"
#include "pc/machine.h"
#include "tstdlib/TSTDLIB.h"
#include "tstdlib/file_select_dialog.h"
#include "ttools/ttools.h"

namespace {

constexpr std::size_t kMaxNames = 16;
constexpr std::size_t kMaxNameLength = 255;

[[noreturn]] void fault(const std::string& what) {
  std::fprintf(stderr, "directory listing: %s\n", what.c_str());
  std::abort();
}

std::filesystem::path freshDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "farbcode-fuzz-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) fault("mkdtemp failed");
  return pattern;
}

void makeEntries(const std::filesystem::path& root, std::string_view input) {
  std::size_t made = 0;
  while (!input.empty() && made < kMaxNames) {
    const std::size_t slash = input.find('/');
    std::string name(input.substr(0, slash));
    input = slash == std::string_view::npos ? "" : input.substr(slash + 1);
    const bool directory = !name.empty() && name[0] == '+';
    if (directory) name.erase(0, 1);
    if (name.empty() || name == "." || name == ".." || name.size() > kMaxNameLength ||
        name.find('\0') != std::string::npos) {
      continue;
    }
    std::error_code ignored;
    if (directory) {
      std::filesystem::create_directory(root / name, ignored);
    } else {
      std::ofstream(root / name) << "x";
    }
    ++made;
  }
}

void checkListing(const std::filesystem::path& root) {
  const pc::HostDirectory directory(root);
  auto read = directory.read({});
  if (!read) fault("the root cannot be listed");
  pc::DosServices dos(root);
  for (const pc::HostEntry& entry : pc::dosListing(std::move(*read))) {
    if (pc::exactDosName(entry.dosName) != entry.dosName)
      fault("not an 8.3 name: " + entry.dosName);
    if (entry.attribute != pc::kFileAttribute) continue;
    const auto host = dos.hostPathOf("\\" + entry.dosName);
    if (!host || *host != root / entry.hostName) fault(entry.dosName + " leads elsewhere");
  }
}

void browseWithDialog(const std::filesystem::path& root) {
  pc::MachineConfig config;
  config.driveC = root;
  pc::Machine machine(config);
  display::bindMachine(machine);
  initTools();
  initWindowLibrary(1);
  for (const std::string& key : {keyDown, keyEnd, keyPgUp, keyHome, keyEsc}) {
    machine.keyboard.push(key);
  }
  std::string mask = "*.*";
  if (!fileSelectDialog(mask).empty()) fault("Esc chose a file");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kMaxNames * (kMaxNameLength + 2)) return -1;
  const std::filesystem::path root = freshDirectory();
  makeEntries(root, std::string_view(reinterpret_cast<const char*>(data), size));
  checkListing(root);
  browseWithDialog(root);
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
  return 0;
}
