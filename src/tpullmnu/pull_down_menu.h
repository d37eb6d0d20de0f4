#pragma once
// The pull-down menu: a bar on row 1 with a drop-down box under the selected title,
// driven by keys. It leaves the screen as it found it, except for the bar.
#include <cstdint>
#include <span>
#include <string>

// Runs the menu until a closing key: Enter or any key found in `exitKeys` (result:
// that key), or an item hot key (result: keyEnter). `menuItemLists[k]` holds the
// items of title k, each ended by "#"; entry 0 is not used. Sets `menuNo` to the
// open title and `itemNo` to the highlighted item, counting ordinary items only.
// The menu always opens at title 1, item 1.
std::string pullDownMenu(const std::string& menuBarText, std::span<const std::string> menuItemLists,
                         std::int16_t& menuNo, std::int16_t& itemNo, const std::string& exitKeys);
