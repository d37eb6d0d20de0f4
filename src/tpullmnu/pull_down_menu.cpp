#include "tpullmnu/pull_down_menu.h"

#include <algorithm>
#include <vector>

#include "pc/interface/cp437.h"
#include "tpullmnu/menu_layout.h"
#include "tpullmnu/menu_settings.h"
#include "tstdlib/TSTDLIB.h"
#include "tstring/TSTRING.h"
#include "ttools/ttools.h"

namespace {

constexpr std::int16_t kBarRow = 1, kBoxRow = 2;

// The menu while it runs: a box is open under title menuNo, item itemNo is lit.
struct OpenMenu {
  std::string barText;
  std::span<const std::string> itemLists;
  std::vector<MenuTitle> titles;
  MenuBox box;
  std::int16_t menuNo = 1;
  std::int16_t itemNo = 1;
};

std::vector<MenuTitle> collectTitles(const std::string& barText) {
  std::vector<MenuTitle> titles;
  for (std::int16_t n = 1;; ++n) {
    MenuTitle title = menuTitleAt(barText, n);
    if (title.startColumn == 0) return titles;
    titles.push_back(std::move(title));
  }
}

MenuBox boxOf(const OpenMenu& menu, std::int16_t title) {
  return fitOnScreen(measureMenu(menu.barText, menu.itemLists, title));
}

// The box with its shadow column and row.
void saveUnderBox(const MenuBox& box) {
  saveWindow(box.column, kBoxRow, static_cast<std::int16_t>(box.width + 1),
             static_cast<std::int16_t>(box.height + 1));
}

void restoreUnderBox(const MenuBox& box) {
  restoreWindow(box.column, kBoxRow, static_cast<std::int16_t>(box.width + 1),
                static_cast<std::int16_t>(box.height + 1));
}

void writeTitle(const OpenMenu& menu, std::int16_t n, std::int16_t attribute) {
  if (n < 1 || std::size_t(n) > menu.titles.size()) return;
  const MenuTitle& title = menu.titles[std::size_t(n - 1)];
  writeClipped(static_cast<std::int16_t>(title.startColumn - 1), kBarRow, " " + title.text + " ",
               attribute);
}

void markTitle(const OpenMenu& menu, std::int16_t oldTitle, std::int16_t newTitle) {
  writeTitle(menu, oldTitle, menuBarAttr);
  writeTitle(menu, newTitle, menuTitleSelAttr);
}

// The item as far as it fits between the two blanks on each side.
std::string visibleItem(const MenuBox& box, std::int16_t item) {
  const std::string& text = box.items[std::size_t(item - 1)];
  return text.substr(0, std::size_t(std::max(0, box.width - 6)));
}

std::string separatorLine(const MenuBox& box) {
  std::string line = pc::cp437("╟");
  for (int i = 0; i < box.width - 2; ++i) line += pc::cp437("─");
  return line + pc::cp437("╢");
}

void drawDropDown(const MenuBox& box) {
  drawWindow(box.column, kBoxRow, box.width, box.height, "", menuFrameAttr, menuItemAttr,
             menuFrameStyle, kWithShadow);
  for (std::int16_t i = 1; i <= itemCount(box); ++i) {
    const auto row = static_cast<std::int16_t>(kBoxRow + i);
    if (isSeparatorLine(box.items[std::size_t(i - 1)])) {
      writeClipped(box.column, row, separatorLine(box), menuFrameAttr);
    } else {
      writeClipped(static_cast<std::int16_t>(box.column + 3), row, visibleItem(box, i),
                   menuItemAttr);
    }
  }
}

void drawItemLine(const MenuBox& box, std::int16_t item, std::int16_t attribute) {
  if (item < 1 || item > itemCount(box)) return;
  const std::string line =
      padRight("  " + visibleItem(box, item) + "  ", static_cast<std::int16_t>(box.width - 2));
  writeClipped(static_cast<std::int16_t>(box.column + 1), static_cast<std::int16_t>(kBoxRow + item),
               line, attribute);
}

void moveItemBar(const MenuBox& box, std::int16_t oldItem, std::int16_t newItem) {
  drawItemLine(box, oldItem, menuItemAttr);
  drawItemLine(box, newItem, menuItemSelAttr);
}

// Closes the open box and opens the box of `newTitle` at item 1.
void switchMenu(OpenMenu& menu, std::int16_t newTitle) {
  restoreUnderBox(menu.box);
  markTitle(menu, menu.menuNo, newTitle);
  menu.menuNo = newTitle;
  menu.box = boxOf(menu, newTitle);
  saveUnderBox(menu.box);
  drawDropDown(menu.box);
  menu.itemNo = 1;
  moveItemBar(menu.box, 1, 1);
}

void moveHighlight(OpenMenu& menu, std::int16_t step) {
  const std::int16_t next = stepItem(menu.box, menu.itemNo, step);
  moveItemBar(menu.box, menu.itemNo, next);
  menu.itemNo = next;
}

std::int16_t neighbourTitle(const OpenMenu& menu, std::int16_t step) {
  const auto count = static_cast<std::int16_t>(menu.titles.size());
  return wrapRange(static_cast<std::int16_t>(menu.menuNo + step), 1, count);
}

void openMenu(OpenMenu& menu) {
  writeClipped(1, kBarRow, menu.barText, menuBarAttr);
  menu.titles = collectTitles(menu.barText);
  menu.menuNo = 1;
  menu.box = boxOf(menu, 1);
  saveUnderBox(menu.box);
  switchMenu(menu, 1);  // restores what was just saved, then builds title 1's box
}

std::string closeMenu(const OpenMenu& menu, std::int16_t& menuNo, std::int16_t& itemNo,
                      const std::string& result) {
  writeClipped(1, kBarRow, menu.barText, menuBarAttr);
  restoreUnderBox(menu.box);
  menuNo = menu.menuNo;
  itemNo = ordinaryItemNumber(menu.box, menu.itemNo);
  return result;
}

}  // namespace

std::string pullDownMenu(const std::string& menuBarText, std::span<const std::string> menuItemLists,
                         std::int16_t& menuNo, std::int16_t& itemNo, const std::string& exitKeys) {
  // Only what row 1 can show counts as the bar.
  OpenMenu menu{menuBarText.substr(0, kScreenColumns), menuItemLists, {}, {}, 1, 1};
  openMenu(menu);
  for (;;) {
    const std::string key = waitKey();
    if (key == keyEnter || exitKeys.find(key) != std::string::npos) {
      return closeMenu(menu, menuNo, itemNo, key);
    }
    if (const std::int16_t item = itemHotKeyMatch(menu.box, key); item != 0) {
      menu.itemNo = item;
      return closeMenu(menu, menuNo, itemNo, keyEnter);
    }
    if (const std::int16_t title = titleHotKeyMatch(menu.titles, key); title != 0) {
      switchMenu(menu, title);
    } else if (key == keyRight) {
      switchMenu(menu, neighbourTitle(menu, 1));
    } else if (key == keyLeft) {
      switchMenu(menu, neighbourTitle(menu, -1));
    } else if (key == keyDown) {
      moveHighlight(menu, 1);
    } else if (key == keyUp) {
      moveHighlight(menu, -1);
    }
  }
}
