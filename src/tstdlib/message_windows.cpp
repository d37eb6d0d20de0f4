#include "tstdlib/message_windows.h"

#include <algorithm>

#include "tstdlib/error_trap.h"
#include "tstdlib/library_settings.h"
#include "tstdlib/line_edit.h"
#include "tstdlib/save_stack.h"
#include "tstdlib/wait_key.h"
#include "tstdlib/windows.h"
#include "ttools/ttools.h"

namespace {

constexpr std::int16_t kFieldAttr = 0x07;

// Lines 1 to n; a count beyond the list is a failure of the caller.
std::vector<std::string> firstLines(const std::vector<std::string>& lines, std::int16_t n) {
  if (n < 0 || static_cast<std::size_t>(n) > lines.size()) {
    throw pc::Failure(pc::kIllegalFunctionCall);
  }
  return {lines.begin(), lines.begin() + n};
}

std::int16_t longest(const std::vector<std::string>& lines) {
  std::size_t width = 0;
  for (const std::string& line : lines) width = std::max(width, line.size());
  return static_cast<std::int16_t>(std::min<std::size_t>(width, INT16_MAX));
}

// The box with its shadow column must lie within columns 1 to 80 and its top on row 1
// or below.
void checkFits(std::int16_t column, std::int16_t row, std::int16_t width) {
  if (column < 1 || column + width > kScreenColumns || row < 1) {
    throw pc::Failure(pc::kIllegalFunctionCall);
  }
}

void showInputBox(const std::string& title, const std::vector<std::string>& lines,
                  const std::string& prompt, std::string& answer, std::int16_t fieldLength,
                  std::int16_t viewWidth, const std::string& allowedChars,
                  const std::string& exitKeys, std::string& lastKey) {
  const auto n = static_cast<std::int16_t>(lines.size());
  const auto promptLength = static_cast<std::int16_t>(std::min<std::size_t>(prompt.size(), 80));
  const auto h = static_cast<std::int16_t>(n + 5);
  const auto w =
      static_cast<std::int16_t>(std::max<int>(promptLength + viewWidth + 3, longest(lines)) + 4);
  const auto c = static_cast<std::int16_t>(40 - w / 2);
  const auto r = static_cast<std::int16_t>(22 - h);
  checkFits(c, r, w);
  saveWindow(c, r, static_cast<std::int16_t>(w + 1), static_cast<std::int16_t>(h + 1));
  drawWindow(c, r, w, h, title, inputFrameAttr, inputFillAttr, inputFrameStyle, kWithShadow);
  drawWindow(static_cast<std::int16_t>(c + promptLength + 3), static_cast<std::int16_t>(r + 1),
             static_cast<std::int16_t>(viewWidth + 2), 3, "", inputFrameAttr, inputFillAttr,
             inputFrameStyle, kNoShadow);
  writeAt(static_cast<std::int16_t>(c + 2), static_cast<std::int16_t>(r + 2), prompt,
          inputFillAttr);
  for (std::int16_t i = 1; i <= n; ++i) {
    writeAt(static_cast<std::int16_t>(c + 2), static_cast<std::int16_t>(r + 3 + i),
            lines[static_cast<std::size_t>(i - 1)], inputFillAttr);
  }
  std::int16_t cursorPos = 1, firstKeyDone = 0, overwriteMode = 0, changed = 0;
  lineEdit(answer, static_cast<std::int16_t>(c + promptLength + 4),
           static_cast<std::int16_t>(r + 2), fieldLength, viewWidth, cursorPos, firstKeyDone,
           overwriteMode, allowedChars, exitKeys, kFieldAttr, lastKey, changed);
  restoreWindow(c, r, static_cast<std::int16_t>(w + 1), static_cast<std::int16_t>(h + 1));
}

void showMessageBox(const std::string& title, const std::vector<std::string>& lines) {
  const auto n = static_cast<std::int16_t>(lines.size());
  const auto h = static_cast<std::int16_t>(n + 2);
  const auto w = static_cast<std::int16_t>(longest(lines) + 4);
  const auto c = static_cast<std::int16_t>(40 - w / 2);
  const auto r = static_cast<std::int16_t>(26 - h);
  checkFits(c, r, w);
  saveWindow(c, r, static_cast<std::int16_t>(w + 1), static_cast<std::int16_t>(h + 1));
  drawWindow(c, r, w, h, title, msgFrameAttr, msgFillAttr, msgFrameStyle, kWithShadow);
  for (std::int16_t i = 1; i <= n; ++i) {
    writeAt(static_cast<std::int16_t>(c + 2), static_cast<std::int16_t>(r + i),
            lines[static_cast<std::size_t>(i - 1)], msgFillAttr);
  }
  waitKey();
  restoreWindow(c, r, static_cast<std::int16_t>(w + 1), static_cast<std::int16_t>(h + 1));
}

}  // namespace

void inputBox(const std::string& title, const std::vector<std::string>& lines, std::int16_t n,
              const std::string& prompt, std::string& answer, std::int16_t fieldLength,
              std::int16_t viewWidth, const std::string& allowedChars, const std::string& exitKeys,
              std::string& lastKey) {
  runInLibraryTrap([&] {
    showInputBox(title, firstLines(lines, n), prompt, answer, fieldLength, viewWidth, allowedChars,
                 exitKeys, lastKey);
  });
}

void messageBox(const std::string& title, const std::vector<std::string>& lines, std::int16_t n) {
  runInLibraryTrap([&] { showMessageBox(title, firstLines(lines, n)); });
}
