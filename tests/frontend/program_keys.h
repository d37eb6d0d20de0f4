#pragma once
// The keys that lead a user through farbcode to its screens, and the texts that show
// the screen was reached: in one place, so the tests follow the program as it grows.
// Each key is spelt three ways: in a key script, for tmux send-keys, for xdotool.
#include <string>
#include <vector>

namespace frontend_test {

struct Key {
  const char* script;
  const char* tmux;
  const char* xdotool;
};

inline constexpr Key kSpace{"Space", "Space", "space"};
inline constexpr Key kEnter{"Enter", "Enter", "Return"};
inline constexpr Key kEsc{"Esc", "Escape", "Escape"};
inline constexpr Key kUp{"Up", "Up", "Up"};
inline constexpr Key kDown{"Down", "Down", "Down"};
inline constexpr Key kRight{"Right", "Right", "Right"};

using Keys = std::vector<Key>;

// Title screen (any key), then the first menu item.
inline const Keys kToStandardResistorScreen = {kSpace, kEnter};
// Ring B to yellow (4 steps up from black), ring C to violet (7), ring D to red (2).
inline const Keys kYellowVioletRed = {kUp, kUp, kUp, kUp, kSpace, kUp, kUp, kUp,
                                      kUp, kUp, kUp, kUp, kSpace, kUp, kUp};
// From the title screen to "Quit" in the third menu.
inline const Keys kToQuit = {kSpace, kRight, kRight, kEnter};

inline constexpr const char* kTitleScreenText = "FARBCODIERUNG VON WIDERST";
// The menu bar (its titles are joined by hard blanks, code 255).
inline constexpr const char* kMenuText = "Programmende";
inline constexpr const char* kResistorScreenText = "FARBCODE WIDERSTÄNDE";
inline constexpr const char* kYellowVioletRedText = "4.70";

inline Keys operator+(Keys a, const Keys& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

inline std::string asScript(const Keys& keys) {
  std::string script;
  for (const Key& key : keys) script += std::string(script.empty() ? "" : " ") + key.script;
  return script;
}

}  // namespace frontend_test
