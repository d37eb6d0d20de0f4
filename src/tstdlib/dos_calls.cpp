#include "tstdlib/dos_calls.h"

#include "display/display.h"
#include "display/machine_calls.h"
#include "pc/interface/dos_interface.h"

namespace {

// Where the library keeps its find-data record and the strings it hands to DOS.
constexpr std::uint16_t kFindRecordOffset = 0x0100;
constexpr std::uint16_t kStringOffset = 0x0200;
constexpr std::uint16_t kPathAnswerOffset = 0x0300;
constexpr std::size_t kMaxString = 127;

pc::Registers callDos(std::uint8_t function, pc::Registers in) {
  in.ax = static_cast<std::uint16_t>((function << 8) | (in.ax & 0xFF));
  pc::Registers out;
  display::callInterrupt(pc::kDosInterrupt, in, out);
  return out;
}

bool carrySet(const pc::Registers& out) {
  return (out.flags & pc::kCarryFlag) != 0;
}

// The text as a zero-terminated string in the data segment; DOS reads no more
// than 128 bytes of a path, so a longer text is cut there.
std::uint16_t placeString(const std::string& text) {
  const std::size_t length = std::min(text.size(), kMaxString);
  for (std::size_t i = 0; i <= length; ++i) {
    const char c = i < length ? text[i] : '\0';
    display::pokeByte(pc::kProgramDataSegment, static_cast<std::uint16_t>(kStringOffset + i),
                      static_cast<std::uint8_t>(c));
  }
  return kStringOffset;
}

std::string readString(std::uint16_t offset, std::size_t limit) {
  std::string text;
  for (std::size_t i = 0; i < limit; ++i) {
    const auto c = static_cast<char>(
        display::peekByte(pc::kProgramDataSegment, static_cast<std::uint16_t>(offset + i)));
    if (c == '\0') break;
    text += c;
  }
  return text;
}

FoundEntry foundEntry() {
  return FoundEntry{
      readString(kFindRecordOffset + pc::kFoundNameOffset, pc::kFoundNameBytes),
      display::peekByte(pc::kProgramDataSegment,
                        static_cast<std::uint16_t>(kFindRecordOffset + pc::kFoundAttributeOffset))};
}

}  // namespace

std::int16_t dosCurrentDrive() {
  return static_cast<std::int16_t>(callDos(pc::kDosCurrentDrive, {}).ax & 0xFF);
}

std::int16_t dosSelectDrive(std::int16_t drive) {
  pc::Registers in;
  in.dx = static_cast<std::uint16_t>(drive & 0xFF);
  return static_cast<std::int16_t>(callDos(pc::kDosSelectDrive, in).ax & 0xFF);
}

bool dosChangeDirectory(const std::string& path) {
  pc::Registers in;
  in.dx = placeString(path);
  return !carrySet(callDos(pc::kDosChangeDirectory, in));
}

std::string dosCurrentDirectory() {
  pc::Registers in;
  in.dx = 0;  // DL = 0: the current drive
  in.si = kPathAnswerOffset;
  if (carrySet(callDos(pc::kDosCurrentDirectory, in))) return {};
  return readString(kPathAnswerOffset, pc::kMaxDosPath + 1);
}

std::optional<FoundEntry> dosFindFirst(const std::string& pattern, std::int16_t attributes) {
  pc::Registers dta;
  dta.dx = kFindRecordOffset;
  callDos(pc::kDosSetTransferArea, dta);
  pc::Registers in;
  in.cx = static_cast<std::uint16_t>(attributes);
  in.dx = placeString(pattern);
  if (carrySet(callDos(pc::kDosFindFirst, in))) return std::nullopt;
  return foundEntry();
}

std::optional<FoundEntry> dosFindNext() {
  if (carrySet(callDos(pc::kDosFindNext, {}))) return std::nullopt;
  return foundEntry();
}
