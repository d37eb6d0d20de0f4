#include "pc/dos_names.h"

#include <array>
#include <string_view>

#include "pc/interface/cp437.h"
#include "text/utf8.h"

namespace pc {
namespace {

constexpr std::size_t kNameLength = 8, kExtensionLength = 3;
constexpr std::uint32_t kLastAliasNumber = 999999;
constexpr std::string_view kDosPunctuation = "!#$%&'()-@^_`{}~";

bool isDotEntry(std::string_view name) {
  return name == "." || name == "..";
}

// A name or pattern as the 11 characters of a file control block: the name part
// padded to eight, the extension to three; "*" fills the rest of its part with "?".
std::array<char, 11> controlBlockOf(std::string_view name) {
  std::array<char, 11> block;
  block.fill(' ');
  const auto fillPart = [&](std::string_view part, std::size_t start, std::size_t length) {
    for (std::size_t i = 0; i < length && i < part.size(); ++i) {
      if (part[i] == '*') {
        for (std::size_t j = i; j < length; ++j) block[start + j] = '?';
        return;
      }
      block[start + i] = part[i];
    }
  };
  const std::size_t dot = name.find('.');
  fillPart(name.substr(0, dot), 0, kNameLength);
  if (dot != std::string_view::npos) fillPart(name.substr(dot + 1), kNameLength, kExtensionLength);
  return block;
}

// The characters of a host name that an alias keeps: blanks and points dropped,
// characters DOS does not allow made "_", upper case.
std::string aliasCharacters(std::string_view cp437Part) {
  std::string kept;
  for (const char c : cp437Part) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (byte == ' ' || byte == '.') continue;
    kept += isDosNameCharacter(byte) ? c : '_';
  }
  return dosUpperCase(kept);
}

}  // namespace

std::string hostNameInCp437(std::string_view hostName) {
  std::string out;
  std::size_t at = 0;
  while (at < hostName.size()) {
    const auto byte0 = static_cast<std::uint8_t>(hostName[at]);
    if (byte0 >= 0x20 && byte0 < 0x7F) {  // printable ASCII: the same byte in code page 437
      out += hostName[at++];
      continue;
    }
    const auto character = txt::decodeUtf8(hostName, at);
    const auto byte = character ? unicodeToCp437(*character) : std::nullopt;
    out += byte && *byte != 0 ? static_cast<char>(*byte) : '_';
  }
  return out;
}

bool isDosNameCharacter(std::uint8_t byte) {
  if (byte >= 128) return true;
  if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')) return true;
  if (byte >= '0' && byte <= '9') return true;
  return kDosPunctuation.find(static_cast<char>(byte)) != std::string_view::npos;
}

std::string dosUpperCase(std::string_view name) {
  std::string upper(name);
  for (char& c : upper) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (byte >= 'a' && byte <= 'z') c = static_cast<char>(byte - 32);
    if (byte == 0x84) c = static_cast<char>(0x8E);  // ä
    if (byte == 0x94) c = static_cast<char>(0x99);  // ö
    if (byte == 0x81) c = static_cast<char>(0x9A);  // ü
  }
  return upper;
}

std::optional<std::string> exactDosName(std::string_view cp437Name) {
  const std::size_t dot = cp437Name.find('.');
  const std::string_view base = cp437Name.substr(0, dot);
  const std::string_view extension =
      dot == std::string_view::npos ? std::string_view{} : cp437Name.substr(dot + 1);
  if (base.empty() || base.size() > kNameLength || extension.size() > kExtensionLength) return {};
  if (dot != std::string_view::npos && extension.empty()) return {};  // "NAME." is no DOS name
  for (const std::string_view part : {base, extension}) {
    for (const char c : part) {
      if (!isDosNameCharacter(static_cast<std::uint8_t>(c))) return {};
    }
  }
  return dosUpperCase(cp437Name);
}

std::string typedDosName(std::string_view name) {
  const std::string upper = dosUpperCase(name);
  if (isDotEntry(upper)) return upper;
  const std::size_t dot = upper.find('.');
  std::string result = upper.substr(0, std::min(dot, kNameLength));
  if (dot != std::string::npos) {
    const std::string extension = upper.substr(dot + 1, kExtensionLength);
    if (!extension.empty()) result += "." + extension;
  }
  return result;
}

DosPattern::DosPattern(std::string_view pattern)
    : upper_(dosUpperCase(pattern)), block_(controlBlockOf(upper_)) {}

bool DosPattern::matches(std::string_view dosName) const {
  if (isDotEntry(dosName)) {  // "." and ".." answer a pattern for any name without extension
    const bool anyName = block_[0] == '?' && (block_[8] == '?' || block_[8] == ' ');
    return anyName || upper_ == dosName;
  }
  const std::array<char, 11> name = controlBlockOf(dosName);
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (block_[i] != '?' && block_[i] != name[i]) return false;
  }
  return true;
}

bool matchesDosPattern(std::string_view dosName, std::string_view pattern) {
  return DosPattern(pattern).matches(dosName);
}

std::optional<std::string> DosNameAssigner::reserve(std::string_view hostName) {
  auto exact = exactDosName(hostNameInCp437(hostName));
  if (!exact || !taken_.insert(*exact).second) return {};
  return exact;
}

std::optional<std::string> DosNameAssigner::assign(std::string_view hostName) {
  std::string_view name = hostName;
  while (!name.empty() && name.front() == '.') name.remove_prefix(1);  // ".profile"
  const std::size_t dot = name.rfind('.');
  const std::string cp437Base = hostNameInCp437(name.substr(0, dot));
  std::string base = aliasCharacters(cp437Base);
  if (base.empty()) base = "_";
  std::string extension;
  if (dot != std::string_view::npos) {
    extension = aliasCharacters(hostNameInCp437(name.substr(dot + 1))).substr(0, kExtensionLength);
  }
  const std::string suffix = extension.empty() ? "" : "." + extension;
  std::uint32_t& next = nextNumber_[base.substr(0, 6) + suffix];
  for (std::uint32_t number = std::max<std::uint32_t>(next, 1); number <= kLastAliasNumber;
       ++number) {
    const std::string tail = "~" + std::to_string(number);
    std::string alias = base.substr(0, kNameLength - tail.size()) + tail + suffix;
    if (taken_.insert(alias).second) {
      next = number + 1;
      return alias;
    }
  }
  return {};
}

}  // namespace pc
