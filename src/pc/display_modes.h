#pragma once
// The numbered display modes 0 to 13 and the adapters that offer them.
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pc {

enum class ModeKind { text, graphics };

struct DisplayMode {
  std::int16_t number;
  ModeKind kind;
  int width;  // pixels (text modes: the character grid times the 8x16 cell)
  int height;
  int colours;
  int textColumns;
  int textRows;
};

inline constexpr int kModeCount = 14;  // mode numbers 0 to 13

// The mode table; nullptr for a number without a mode (5, 6 and anything outside 0..13).
const DisplayMode* findDisplayMode(int number);

// What an adapter can do: the modes it can enter and how many text pages it has.
struct AdapterModel {
  std::string name;
  std::bitset<kModeCount> modes;
  int textPages = 8;
  bool monochromeDisplay = false;  // the monitor is an 80x25 monochrome display

  bool offers(int mode) const { return mode >= 0 && mode < kModeCount && modes.test(mode); }
};

// Presets: vga, mcga, ega, ega-mono, cga, hercules, none.
std::optional<AdapterModel> adapterPreset(std::string_view name);
std::vector<std::string> adapterPresetNames();

// An adapter offering exactly the listed modes (text mode 0 is always there).
// Fails with std::invalid_argument naming the entry that is not a mode number.
AdapterModel adapterWithModes(std::string_view commaSeparatedList);

}  // namespace pc
