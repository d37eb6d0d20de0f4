#pragma once
// A list in one line: each item's text, with a separator between them.
#include <string>
#include <string_view>

namespace app {

template <typename Items, typename ToText>
std::string joined(const Items& items, std::string_view separator, ToText toText) {
  std::string text;
  for (const auto& item : items) {
    if (!text.empty()) text += separator;
    text += toText(item);
  }
  return text;
}

}  // namespace app
