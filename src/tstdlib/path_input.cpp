#include "tstdlib/path_input.h"

#include "tstdlib/dos_calls.h"
#include "tstdlib/drives.h"
#include "tstdlib/error_trap.h"
#include "tstdlib/file_list.h"
#include "tstdlib/library_settings.h"
#include "tstring/TSTRING.h"

namespace {

constexpr std::int16_t kPlainFiles = 0;

void changeDirectoryOrShorter(const std::string& directory) {
  runInLibraryTrap([&] {
    if (!dosChangeDirectory(directory) && directory.size() > 1) {
      dosChangeDirectory(directory.substr(0, directory.size() - 1));  // "\DIR\" becomes "\DIR"
    }
  });
}

}  // namespace

PathParts splitPath(const std::string& text) {
  PathParts parts;
  std::string rest = text;
  if (const auto colon = rest.find(':'); colon != std::string::npos) {
    parts.drive = rest.substr(0, colon + 1);
    rest = rest.substr(colon + 1);
  }
  if (const auto slash = rest.rfind('\\'); slash != std::string::npos) {
    parts.directory = rest.substr(0, slash + 1);
    rest = rest.substr(slash + 1);
  }
  if (const auto dot = rest.find('.'); dot != std::string::npos) {
    parts.name = rest.substr(0, dot);
    parts.extension = rest.substr(dot + 1);
  } else {
    parts.name = rest;
  }
  return parts;
}

std::int16_t isWildcardMask(const std::string& text) {
  if (text.find_first_of("\\:") != std::string::npos) return 0;
  return text.find_first_of("?*") != std::string::npos ? 1 : 0;
}

std::int16_t fileExists(const std::string& text) {
  if (text.find_first_of(":?*") != std::string::npos) return 0;
  return runInLibraryTrap([&] { return dosFindFirst(text, kPlainFiles).has_value(); }) ? 1 : 0;
}

std::int16_t resolveFileInput(const std::string& text, std::string& path, std::string& mask) {
  const PathParts parts = splitPath(text);
  if (!parts.drive.empty() && driveSwitchAllowed != 0) {
    selectDrive(static_cast<std::int16_t>(
        static_cast<std::uint8_t>(upperCase(parts.drive.substr(0, 1))[0]) - 65));
  }
  if (!parts.directory.empty()) changeDirectoryOrShorter(parts.directory);
  if (!parts.name.empty()) {
    const std::string typed = parts.name + (parts.extension.empty() ? "" : "." + parts.extension);
    if (isWildcardMask(typed) != 0) mask = typed;
  }
  if (fileExists(text) == 0) return 0;
  const std::string directory = currentDirectory();
  const std::string letter(1, static_cast<char>(currentDrive() + 65));
  path = lowerCase(letter + ":\\" + (directory.empty() ? "" : directory + "\\")) + parts.name +
         "." + parts.extension;
  return 1;
}
