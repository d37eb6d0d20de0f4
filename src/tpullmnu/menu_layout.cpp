#include "tpullmnu/menu_layout.h"

#include <algorithm>

#include "tstdlib/library_settings.h"
#include "tstring/TSTRING.h"
#include "ttools/text_screen.h"

namespace {

constexpr std::int16_t kLastBoxColumn = kScreenColumns - 6;  // room for the narrowest box
constexpr std::int16_t kMostBoxRows = kScreenRows - 2;       // rows 2 to 24, shadow in row 25

std::int16_t toInt16(std::size_t value) {
  return static_cast<std::int16_t>(std::min<std::size_t>(value, INT16_MAX));
}

// The items of a list: every item ends with "#"; text after the last "#" is none.
std::vector<std::string> splitItems(const std::string& list) {
  std::vector<std::string> items;
  std::size_t begin = 0;
  for (std::size_t end = list.find('#'); end != std::string::npos; end = list.find('#', begin)) {
    items.push_back(list.substr(begin, end - begin));
    begin = end + 1;
  }
  return items;
}

const std::string& listOf(std::span<const std::string> itemLists, std::int16_t m) {
  static const std::string none;
  return m >= 0 && std::size_t(m) < itemLists.size() ? itemLists[std::size_t(m)] : none;
}

std::string hotKeyOf(const std::string& item) {
  if (item.empty() || isSeparatorLine(item)) return {};
  return lowerCase(item.substr(0, 1));
}

bool isSeparatorAt(const MenuBox& box, std::int16_t item) {
  return item >= 1 && item <= itemCount(box) && isSeparatorLine(box.items[std::size_t(item - 1)]);
}

}  // namespace

MenuTitle menuTitleAt(const std::string& barText, std::int16_t n) {
  const std::string bar = barText.substr(0, INT16_MAX);  // positions are 16-bit
  std::int16_t position = 1;
  for (std::int16_t i = 0; i < n; ++i) {
    const std::size_t blank = bar.find(' ', std::size_t(position - 1));
    if (blank == std::string::npos) return {};
    position = toInt16(blank + 1);
    if (skipChars(position, bar, " ") == 0) return {};
  }
  const std::size_t begin = std::size_t(position - 1);
  const std::size_t end = bar.find(' ', begin);
  return MenuTitle{bar.substr(begin, end == std::string::npos ? end : end - begin), position};
}

std::string menuItemText(std::span<const std::string> itemLists, std::int16_t m, std::int16_t n) {
  const std::vector<std::string> items = splitItems(listOf(itemLists, m));
  return n >= 1 && std::size_t(n) <= items.size() ? items[std::size_t(n - 1)] : std::string{};
}

MenuBox measureMenu(const std::string& barText, std::span<const std::string> itemLists,
                    std::int16_t m) {
  MenuBox box;
  box.column = static_cast<std::int16_t>(menuTitleAt(barText, m).startColumn - 3);
  box.items = splitItems(listOf(itemLists, m));
  std::size_t longest = 0;
  for (const std::string& item : box.items) {
    longest = std::max(longest, item.size());
    box.hotKeys.push_back(hotKeyOf(item));
  }
  box.width = toInt16(longest + 6);
  box.height = toInt16(box.items.size() + 2);
  return box;
}

MenuBox fitOnScreen(MenuBox box) {
  box.column = std::clamp<std::int16_t>(box.column, 1, kLastBoxColumn);
  box.width =
      std::min<std::int16_t>(box.width, static_cast<std::int16_t>(kScreenColumns - box.column));
  box.height = std::min(box.height, kMostBoxRows);
  box.items.resize(std::size_t(box.height - 2));
  box.hotKeys.resize(box.items.size());
  return box;
}

bool isSeparatorLine(const std::string& item) {
  return item == "-";
}

std::int16_t itemCount(const MenuBox& box) {
  return toInt16(box.items.size());
}

std::int16_t itemHotKeyMatch(const MenuBox& box, const std::string& key) {
  const auto found = std::find(box.hotKeys.begin(), box.hotKeys.end(), key);
  if (key.empty() || found == box.hotKeys.end()) return 0;
  return toInt16(std::size_t(found - box.hotKeys.begin()) + 1);
}

std::int16_t titleHotKeyMatch(const std::vector<MenuTitle>& titles, const std::string& key) {
  const auto found = std::find_if(titles.begin(), titles.end(), [&](const MenuTitle& title) {
    return !title.text.empty() && title.text.substr(0, 1) == key;
  });
  if (found == titles.end()) return 0;
  return toInt16(std::size_t(found - titles.begin()) + 1);
}

std::int16_t stepItem(const MenuBox& box, std::int16_t item, std::int16_t step) {
  const std::int16_t count = itemCount(box);
  auto next = wrapRange(static_cast<std::int16_t>(item + step), 1, count);
  if (isSeparatorAt(box, next)) next = static_cast<std::int16_t>(next + step);
  const bool usable = next >= 1 && next <= count && !isSeparatorAt(box, next);
  return usable ? next : item;
}

std::int16_t ordinaryItemNumber(const MenuBox& box, std::int16_t item) {
  std::int16_t number = item;
  for (std::int16_t i = 1; i <= std::min(item, itemCount(box)); ++i) {
    if (isSeparatorAt(box, i)) --number;
  }
  return number;
}
