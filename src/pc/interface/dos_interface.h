#pragma once
// The DOS interface behind interrupt 21h as the window library calls it and the
// emulated DOS serves it: function numbers (in AH), the data segment that strings and
// the disk transfer area lie in, the carry flag that marks a failed call and its
// error codes, drive numbers, the path limit and the layout of a find record.
#include <cstddef>
#include <cstdint>

namespace pc {

inline constexpr std::uint8_t kDosInterrupt = 0x21;

enum DosFunction : std::uint8_t {
  kDosSelectDrive = 0x0E,
  kDosCurrentDrive = 0x19,
  kDosSetTransferArea = 0x1A,
  kDosChangeDirectory = 0x3B,
  kDosCurrentDirectory = 0x47,
  kDosFindFirst = 0x4E,
  kDosFindNext = 0x4F,
};

// The eight-word register record has no segment registers: strings and the disk
// transfer area of a DOS call lie in the program's data segment, which DS holds.
inline constexpr std::uint16_t kProgramDataSegment = 0x1000;
inline constexpr std::uint16_t kCarryFlag = 0x0001;

// DOS error codes in AX when the carry flag is set.
enum DosError : std::uint16_t {
  kDosFileNotFound = 2,
  kDosPathNotFound = 3,
  kDosInvalidDrive = 15,
  kDosNoMoreFiles = 18
};

inline constexpr std::uint16_t kDriveA = 0, kDriveB = 1, kDriveC = 2;
inline constexpr std::size_t kMaxDosPath = 63;  // characters of 47h's answer, without drive

// The record find first and find next write at the disk transfer area: the attribute
// and the zero-terminated name of what they found.
inline constexpr std::size_t kFindRecordSize = 43;
inline constexpr std::uint16_t kFoundAttributeOffset = 21, kFoundNameOffset = 30;
inline constexpr std::uint16_t kFoundNameBytes = 13;

}  // namespace pc
