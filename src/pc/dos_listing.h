#pragma once
// A directory as DOS lists it: the entries a directory source read, in the order of
// their host names, each with the 8.3 name DOS gives it.
#include <cstdint>
#include <string>
#include <vector>

#include "pc/directory_source.h"

namespace pc {

// One entry of a listing: its DOS name, the host name it stands for, and its
// attribute byte.
struct HostEntry {
  std::string dosName;
  std::string hostName;
  std::uint8_t attribute = 0;
};

// Sorts the entries by host name and names them: valid 8.3 names keep themselves,
// the others get aliases; an entry left without a name is left out.
std::vector<HostEntry> dosListing(std::vector<SourceEntry> entries);

}  // namespace pc
