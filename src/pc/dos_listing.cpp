#include "pc/dos_listing.h"

#include <algorithm>

#include "pc/dos_names.h"

namespace pc {

std::vector<HostEntry> dosListing(std::vector<SourceEntry> entries) {
  std::sort(entries.begin(), entries.end(),
            [](const SourceEntry& a, const SourceEntry& b) { return a.hostName < b.hostName; });
  DosNameAssigner names;
  std::vector<HostEntry> listing(entries.size());
  std::vector<std::size_t> needAlias;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    listing[i].hostName = std::move(entries[i].hostName);
    listing[i].attribute = entries[i].attribute;
    if (auto exact = names.reserve(listing[i].hostName)) {
      listing[i].dosName = *exact;
    } else {
      needAlias.push_back(i);
    }
  }
  for (const std::size_t i : needAlias) {
    if (auto alias = names.assign(listing[i].hostName)) listing[i].dosName = *alias;
  }
  std::erase_if(listing, [](const HostEntry& e) { return e.dosName.empty(); });
  return listing;
}

}  // namespace pc
