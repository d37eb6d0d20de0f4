#pragma once
// File names as DOS gives them: 8.3 form in upper case, code page 437 bytes, a
// unique alias (LONGNA~1.TXT) for a host name that does not fit, and the wildcard
// match of find-first. Pure functions, no file system.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace pc {

// A host name (UTF-8, perhaps malformed) in code page 437: a character without a
// code page 437 form, or a malformed byte, becomes "_".
std::string hostNameInCp437(std::string_view hostName);

// Whether a byte may stand in a DOS file name (letters, digits, ! # $ % & ' ( ) - @
// ^ _ ` { } ~ and the bytes from 128 on).
bool isDosNameCharacter(std::uint8_t byte);

// Upper case as DOS folds names: a to z and the umlauts ä, ö, ü.
std::string dosUpperCase(std::string_view name);

// The name in upper case when it already is a valid 8.3 name: one to eight name
// characters, at most one point, at most three extension characters.
std::optional<std::string> exactDosName(std::string_view cp437Name);

// What DOS makes of a name typed by a program: upper case, the name part cut to
// eight and the extension to three characters. "." and ".." stay.
std::string typedDosName(std::string_view name);

// A find-first pattern: "?" matches any character or none at the end of its part,
// "*" the rest of its part; "*.*" matches every name.
class DosPattern {
 public:
  explicit DosPattern(std::string_view pattern);
  bool matches(std::string_view dosName) const;

 private:
  std::string upper_;
  std::array<char, 11> block_;  // name and extension as a file control block holds them
};

bool matchesDosPattern(std::string_view dosName, std::string_view pattern);

// Gives the names of one directory: first every host name that already is a valid
// 8.3 name and does not collide claims it (reserve), then the others get aliases
// (assign), in the order they are offered.
class DosNameAssigner {
 public:
  // The exact name if it is free, else nothing (the host name then needs an alias).
  std::optional<std::string> reserve(std::string_view hostName);
  // A unique alias "BASE~N.EXT"; nothing when a million aliases of one base are used.
  std::optional<std::string> assign(std::string_view hostName);

 private:
  std::unordered_set<std::string> taken_;
  std::unordered_map<std::string, std::uint32_t> nextNumber_;  // per base and extension
};

}  // namespace pc
