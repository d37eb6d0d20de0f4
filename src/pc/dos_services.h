#pragma once
// The DOS services behind interrupt 21h that the library's dialogs use: 19h current
// drive, 0Eh select drive, 1Ah disk transfer area, 4Eh and 4Fh find first and next,
// 3Bh change directory, 47h current directory. Drive C: is a host directory whose
// root is a floor nothing passes; drives A: and B: exist but are never ready (the
// call fails with failure 71, as the run-time's critical-error handler reports it);
// other letters are no drives.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pc/directory_source.h"
#include "pc/dos_listing.h"
#include "pc/interface/dos_interface.h"
#include "pc/interface/registers.h"
#include "pc/memory.h"

namespace pc {

class DosServices {
 public:
  // Drive C: is the host directory `driveC`, read through `source` when one is given;
  // it starts current, in its root.
  explicit DosServices(const std::filesystem::path& driveC,
                       std::shared_ptr<const DirectorySource> source = nullptr);

  // Serves one interrupt 21h call: AH holds the function number. Throws Failure(71)
  // for an access to drive A: or B:.
  void serve(const Registers& in, Registers& out, Memory& memory);

  std::uint16_t currentDrive() const { return currentDrive_; }
  // The host file a DOS path of an existing plain file stands for (relative to the
  // current directory unless it starts with "\"), if there is one.
  std::optional<std::filesystem::path> hostPathOf(std::string_view dosPath) const;

 private:
  // One directory of a path: its DOS name and the host name it stands for.
  struct Step {
    std::string dosName;
    std::string hostName;
  };
  using Steps = std::vector<Step>;
  struct Match {
    std::string dosName;
    std::uint8_t attribute;
  };

  std::uint16_t driveOf(std::string_view& path) const;
  std::optional<Steps> resolveDirectory(std::string_view dosDirectory) const;
  static std::vector<std::string> hostNamesOf(const Steps& steps);
  std::optional<std::vector<HostEntry>> listing(const Steps& steps) const;
  void findFirst(std::string_view pattern, std::uint16_t attributes, Registers& out,
                 Memory& memory);
  void findNext(Registers& out, Memory& memory);
  void writeFound(const Match& match, Memory& memory) const;
  void changeDirectory(std::string_view path, Registers& out);
  void writeCurrentDirectory(std::uint16_t drive, std::uint16_t offset, Registers& out,
                             Memory& memory) const;

  std::filesystem::path root_;
  std::shared_ptr<const DirectorySource> driveC_;
  std::uint16_t currentDrive_ = kDriveC;
  Steps current_;
  std::uint16_t dtaSegment_ = kProgramDataSegment, dtaOffset_ = 0x0080;
  std::vector<Match> found_;
  std::size_t nextFound_ = 0;
};

}  // namespace pc
