#include "tstdlib/file_list.h"

#include <utility>

#include "tstdlib/dos_calls.h"
#include "tstdlib/error_trap.h"
#include "tstdlib/range_sort.h"

namespace {

std::int16_t readEntries(const std::string& pattern, std::int16_t searchAttributes,
                         std::int16_t maximum, std::vector<FoundEntry>* found) {
  std::int16_t count = 0;
  for (auto entry = dosFindFirst(pattern, searchAttributes); entry && count < maximum;
       entry = dosFindNext()) {
    ++count;
    if (found != nullptr) found->push_back(std::move(*entry));
  }
  return count;
}

}  // namespace

std::int16_t countDirEntries(const std::string& pattern, std::int16_t searchAttributes) {
  return runInLibraryTrap(
      [&] { return readEntries(pattern, searchAttributes, kMaxDirEntries, nullptr); });
}

std::int16_t readDirEntries(const std::string& pattern, std::int16_t searchAttributes,
                            std::int16_t maximum, std::vector<std::string>& names,
                            std::vector<std::int16_t>& attributes) {
  return runInLibraryTrap([&] {
    std::vector<FoundEntry> found;
    const std::int16_t count = readEntries(pattern, searchAttributes, maximum, &found);
    names.clear();
    attributes.clear();
    for (FoundEntry& entry : found) {
      names.push_back(std::move(entry.name));
      attributes.push_back(entry.attribute);
    }
    return count;
  });
}

std::string currentDirectory() {
  return runInLibraryTrap([] { return dosCurrentDirectory(); });
}

void sortEntries(std::vector<std::string>& texts, std::vector<std::int16_t>& attributes,
                 std::int16_t from, std::int16_t to) {
  if (from < 1 || to < from || static_cast<std::size_t>(to) > texts.size() ||
      attributes.size() < texts.size()) {
    return;
  }
  using Entry = std::pair<std::string, std::int16_t>;
  std::vector<Entry> entries;
  for (std::int16_t i = from; i <= to; ++i) {
    const auto at = static_cast<std::size_t>(i - 1);
    entries.emplace_back(std::move(texts[at]), attributes[at]);
  }
  // Bytes compare as unsigned values, as std::string does.
  sortRange(std::span<Entry>(entries),
            [](const Entry& a, const Entry& b) { return a.first < b.first; });
  for (std::int16_t i = from; i <= to; ++i) {
    const auto at = static_cast<std::size_t>(i - 1);
    texts[at] = std::move(entries[static_cast<std::size_t>(i - from)].first);
    attributes[at] = entries[static_cast<std::size_t>(i - from)].second;
  }
}
