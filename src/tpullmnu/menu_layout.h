#pragma once
// What the pull-down menu derives from its description, apart from any drawing:
// titles of the bar, items of a list, the geometry of a drop-down box, and the
// highlight's steps. Columns count from 1; the bar is row 1, boxes start in row 2.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct MenuTitle {
  std::string text;
  std::int16_t startColumn = 0;  // 0: there is no such title
};

// The drop-down box of one title.
struct MenuBox {
  std::int16_t column = 0;  // left frame: title start column - 3
  std::int16_t width = 0;   // longest item + 6
  std::int16_t height = 0;  // items (separator lines included) + 2
  std::vector<std::string> items;
  std::vector<std::string> hotKeys;  // per item position; empty for a separator line
};

// Title n (from 1): the n-th run of non-blanks after the leading blanks. Words of a
// title are joined by code 255.
MenuTitle menuTitleAt(const std::string& barText, std::int16_t n);
// Item n (from 1) of entry m: the text between the (n-1)-th and the n-th "#".
std::string menuItemText(std::span<const std::string> itemLists, std::int16_t m, std::int16_t n);
// The box of title m; a missing entry counts as an empty list.
MenuBox measureMenu(const std::string& barText, std::span<const std::string> itemLists,
                    std::int16_t m);

// A box, cut so that it and its shadow lie on the screen (column 1 to 80, rows 2 to
// 25). Boxes of a menu that keeps the rules come back unchanged.
MenuBox fitOnScreen(MenuBox box);

bool isSeparatorLine(const std::string& item);
std::int16_t itemCount(const MenuBox& box);
// The position of the first item / title whose hot key `key` is, or 0.
std::int16_t itemHotKeyMatch(const MenuBox& box, const std::string& key);
std::int16_t titleHotKeyMatch(const std::vector<MenuTitle>& titles, const std::string& key);
// The item the highlight moves to from `item` with Down (+1) or Up (-1): wrapping
// at the ends, and one further over a separator line. Where a list breaks the
// rules and that lands off the list or on another separator, it stays put.
std::int16_t stepItem(const MenuBox& box, std::int16_t item, std::int16_t step);
// The number of `item` counted among ordinary items only.
std::int16_t ordinaryItemNumber(const MenuBox& box, std::int16_t item);
