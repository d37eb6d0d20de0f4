#include "pc/dos_services.h"

#include <algorithm>

#include "pc/dos_names.h"
#include "pc/host_directory.h"
#include "pc/interface/failure.h"

namespace pc {
namespace {

constexpr std::size_t kMaxDosString = 128;   // DOS reads at most this much of a path
constexpr std::uint16_t kLogicalDrives = 3;  // A:, B: and C:

std::string readAsciiz(const Memory& memory, std::uint16_t segment, std::uint16_t offset) {
  std::string text;
  for (std::size_t i = 0; i < kMaxDosString; ++i) {
    const auto c = static_cast<char>(memory.read8(segment, static_cast<std::uint16_t>(offset + i)));
    if (c == '\0') break;
    text += c;
  }
  return text;
}

void writeBytes(Memory& memory, std::uint16_t segment, std::uint16_t offset,
                std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    memory.write8(segment, static_cast<std::uint16_t>(offset + i),
                  static_cast<std::uint8_t>(bytes[i]));
  }
}

void setResult(Registers& out, std::uint8_t al) {
  out.ax = static_cast<std::uint16_t>((out.ax & 0xFF00) | al);
}

void succeed(Registers& out) {
  out.flags = static_cast<std::uint16_t>(out.flags & ~kCarryFlag);
}

void fail(Registers& out, DosError error) {
  out.ax = error;
  out.flags = static_cast<std::uint16_t>(out.flags | kCarryFlag);
}

bool isSeparator(char c) {
  return c == '\\' || c == '/';
}

// The text before and after the last path separator ("\UTIL\*.*": "\UTIL", "*.*";
// "\*.*": "\", "*.*").
std::pair<std::string_view, std::string_view> splitAtLastSeparator(std::string_view path) {
  const std::size_t last = path.find_last_of("\\/");
  if (last == std::string_view::npos) return {{}, path};
  const std::string_view directory = last == 0 ? path.substr(0, 1) : path.substr(0, last);
  return {directory, path.substr(last + 1)};
}

}  // namespace

DosServices::DosServices(const std::filesystem::path& driveC,
                         std::shared_ptr<const DirectorySource> source)
    : root_(driveC),
      driveC_(source != nullptr ? std::move(source) : std::make_shared<HostDirectory>(driveC)) {}

// The drive a path names ("A:..."), removed from the path; else the current drive.
std::uint16_t DosServices::driveOf(std::string_view& path) const {
  if (path.size() < 2 || path[1] != ':') return currentDrive_;
  const char letter = dosUpperCase(path.substr(0, 1))[0];
  path.remove_prefix(2);
  return letter >= 'A' && letter <= 'Z' ? static_cast<std::uint16_t>(letter - 'A') : 0xFFFF;
}

// Drives A: and B: never have a disk; a drive C: whose directory cannot be opened
// is not ready either.
static void ensureReady(std::uint16_t drive, bool driveCOpen) {
  if (drive == kDriveA || drive == kDriveB || (drive == kDriveC && !driveCOpen)) {
    throw Failure(kDriveNotReady);
  }
}

std::vector<std::string> DosServices::hostNamesOf(const Steps& steps) {
  std::vector<std::string> names;
  for (const Step& step : steps) names.push_back(step.hostName);
  return names;
}

std::optional<std::vector<HostEntry>> DosServices::listing(const Steps& steps) const {
  auto read = driveC_->read(hostNamesOf(steps));
  if (!read) return std::nullopt;
  auto entries = dosListing(std::move(*read));
  if (!steps.empty()) {  // a subdirectory begins with "." and ".."
    entries.insert(entries.begin(), {HostEntry{".", ".", kDirectoryAttribute},
                                     HostEntry{"..", "..", kDirectoryAttribute}});
  }
  return entries;
}

std::optional<DosServices::Steps> DosServices::resolveDirectory(
    std::string_view dosDirectory) const {
  Steps steps = current_;
  if (dosDirectory.empty()) return steps;
  if (isSeparator(dosDirectory.front())) {
    steps.clear();
    dosDirectory.remove_prefix(1);
    if (dosDirectory.empty()) return steps;  // "\": the root
  }
  std::size_t dosLength = 0;
  for (const Step& step : steps) dosLength += step.dosName.size() + 1;
  while (true) {
    const std::size_t end = std::min(dosDirectory.find_first_of("\\/"), dosDirectory.size());
    const std::string name = typedDosName(dosDirectory.substr(0, end));
    if (name.empty() || name.find_first_of("?*") != std::string::npos) return std::nullopt;
    if (name == "..") {
      if (steps.empty()) return std::nullopt;  // the root is the floor
      dosLength -= steps.back().dosName.size() + 1;
      steps.pop_back();
    } else if (name != ".") {
      const auto entries = listing(steps);
      if (!entries) return std::nullopt;
      const auto found = std::find_if(entries->begin(), entries->end(), [&](const HostEntry& e) {
        return e.attribute == kDirectoryAttribute && e.dosName == name;
      });
      if (found == entries->end()) return std::nullopt;
      dosLength += name.size() + 1;
      if (dosLength > kMaxDosPath + 1) return std::nullopt;
      steps.push_back(Step{found->dosName, found->hostName});
    }
    if (end == dosDirectory.size()) return steps;
    dosDirectory.remove_prefix(end + 1);
    if (dosDirectory.empty()) return std::nullopt;  // "DIR\": DOS wants no separator at the end
  }
}

void DosServices::writeFound(const Match& match, Memory& memory) const {
  std::string record(kFindRecordSize, '\0');
  record[kFoundAttributeOffset] = static_cast<char>(match.attribute);
  record.replace(kFoundNameOffset, match.dosName.size(), match.dosName);
  writeBytes(memory, dtaSegment_, dtaOffset_, record);
}

void DosServices::findFirst(std::string_view pattern, std::uint16_t attributes, Registers& out,
                            Memory& memory) {
  found_.clear();
  nextFound_ = 0;
  const std::uint16_t drive = driveOf(pattern);
  ensureReady(drive, driveC_->isOpen());
  if (drive != kDriveC) return fail(out, kDosPathNotFound);
  const auto [directory, name] = splitAtLastSeparator(pattern);
  const auto steps = resolveDirectory(directory);
  const auto entries = steps ? listing(*steps) : std::nullopt;
  if (!entries) return fail(out, kDosPathNotFound);
  const bool withDirectories = (attributes & kDirectoryAttribute) != 0;
  const DosPattern wanted(name);
  for (const HostEntry& entry : *entries) {
    if (entry.attribute == kDirectoryAttribute && !withDirectories) continue;
    if (wanted.matches(entry.dosName)) found_.push_back({entry.dosName, entry.attribute});
  }
  if (found_.empty()) return fail(out, kDosFileNotFound);
  findNext(out, memory);
}

void DosServices::findNext(Registers& out, Memory& memory) {
  if (nextFound_ >= found_.size()) return fail(out, kDosNoMoreFiles);
  writeFound(found_[nextFound_++], memory);
  succeed(out);
}

void DosServices::changeDirectory(std::string_view path, Registers& out) {
  const std::uint16_t drive = driveOf(path);
  ensureReady(drive, driveC_->isOpen());
  if (drive != kDriveC || path.empty()) return fail(out, kDosPathNotFound);
  auto steps = resolveDirectory(path);
  if (!steps || !driveC_->canOpen(hostNamesOf(*steps))) return fail(out, kDosPathNotFound);
  current_ = std::move(*steps);
  succeed(out);
}

void DosServices::writeCurrentDirectory(std::uint16_t drive, std::uint16_t offset, Registers& out,
                                        Memory& memory) const {
  const std::uint16_t which = drive == 0 ? currentDrive_ : static_cast<std::uint16_t>(drive - 1);
  ensureReady(which, driveC_->isOpen());
  if (which != kDriveC) return fail(out, kDosInvalidDrive);
  std::string path;
  for (const Step& step : current_) path += (path.empty() ? "" : "\\") + step.dosName;
  writeBytes(memory, kProgramDataSegment, offset, path + '\0');
  succeed(out);
}

void DosServices::serve(const Registers& in, Registers& out, Memory& memory) {
  out = in;
  const auto read = [&](std::uint16_t offset) {
    return readAsciiz(memory, kProgramDataSegment, offset);
  };
  switch (in.ax >> 8) {
    case kDosSelectDrive:
      if ((in.dx & 0xFF) <= kDriveC) currentDrive_ = in.dx & 0xFF;
      setResult(out, kLogicalDrives);
      break;
    case kDosCurrentDrive:
      setResult(out, static_cast<std::uint8_t>(currentDrive_));
      break;
    case kDosSetTransferArea:
      dtaSegment_ = kProgramDataSegment;
      dtaOffset_ = in.dx;
      break;
    case kDosChangeDirectory:
      changeDirectory(read(in.dx), out);
      break;
    case kDosCurrentDirectory:
      writeCurrentDirectory(in.dx & 0xFF, in.si, out, memory);
      break;
    case kDosFindFirst:
      findFirst(read(in.dx), in.cx, out, memory);
      break;
    case kDosFindNext:
      findNext(out, memory);
      break;
    default:
      break;
  }
}

std::optional<std::filesystem::path> DosServices::hostPathOf(std::string_view dosPath) const {
  if (driveOf(dosPath) != kDriveC || !driveC_->isOpen()) return std::nullopt;
  const auto [directory, name] = splitAtLastSeparator(dosPath);
  const auto steps = resolveDirectory(directory);
  const auto entries = steps ? listing(*steps) : std::nullopt;
  if (!entries) return std::nullopt;
  const std::string wanted = typedDosName(name);
  for (const HostEntry& entry : *entries) {
    if (entry.attribute != kFileAttribute || entry.dosName != wanted) continue;
    std::filesystem::path host = root_;
    for (const std::string& name : hostNamesOf(*steps)) host /= name;
    return host / entry.hostName;
  }
  return std::nullopt;
}

}  // namespace pc
