#include "tstdlib/form_dialog.h"

#include <algorithm>

#include "tstdlib/error_trap.h"
#include "tstdlib/library_settings.h"
#include "tstdlib/line_edit.h"
#include "tstdlib/save_stack.h"
#include "tstdlib/windows.h"
#include "tstring/TSTRING.h"
#include "ttools/ttools.h"

namespace {

struct Box {
  int left, top, width, height;
};

int fieldColumn(const FormField& field) {
  return field.formLabelColumn + static_cast<int>(field.formLabel.size());
}

// The rectangle the fields cover, widened by the frame: one blank column between
// frame and fields on each side.
Box boxAround(const std::vector<FormField>& fields, std::int16_t frame) {
  int left = INT16_MAX, top = INT16_MAX, bottom = INT16_MIN, right = INT16_MIN;
  for (const FormField& field : fields) {
    left = std::min<int>(left, field.formLabelColumn);
    top = std::min<int>(top, field.formRow);
    bottom = std::max<int>(bottom, field.formRow);
    right = std::max(right, fieldColumn(field) + field.formViewWidth);
  }
  Box box{left, top, right - left, bottom - top + 1};
  if (frame != 0) box = Box{left - 2 * frame, top - 1, box.width + 4 * frame, box.height + 2};
  return box;
}

// The frame must lie on the screen; shadow cells beyond it are left out when it is drawn.
bool onScreen(const Box& box) {
  return box.left >= 1 && box.top >= 1 && box.left + box.width - 1 <= kScreenColumns &&
         box.top + box.height - 1 <= kScreenRows;
}

void checkFields(const std::vector<FormField>& fields, const Box& box) {
  for (const FormField& field : fields) {
    const bool fits = field.formLabelColumn >= 1 && field.formRow >= 1 &&
                      field.formRow <= kScreenRows && field.formViewWidth >= 1 &&
                      field.formFieldLength >= field.formViewWidth &&
                      fieldColumn(field) + field.formViewWidth - 1 <= kScreenColumns;
    if (!fits) throw pc::Failure(pc::kIllegalFunctionCall);
  }
  if (!onScreen(box)) throw pc::Failure(pc::kIllegalFunctionCall);
}

void drawForm(const std::string& title, const std::vector<FormField>& fields, std::int16_t frame,
              const Box& box) {
  if (frame != 0) {
    drawWindow(static_cast<std::int16_t>(box.left), static_cast<std::int16_t>(box.top),
               static_cast<std::int16_t>(box.width), static_cast<std::int16_t>(box.height), title,
               formFrameAttr, formTextAttr, formFrameStyle, kWithShadow);
  }
  for (const FormField& field : fields) {
    writeAt(field.formLabelColumn, field.formRow, field.formLabel, formTextAttr);
    writeAt(static_cast<std::int16_t>(fieldColumn(field)), field.formRow,
            padRight(field.formValue, field.formViewWidth), field.formFieldAttr);
  }
}

void editFields(std::vector<FormField>& fields, const std::string& exitKeys,
                std::int16_t& overwriteMode, std::string& lastKey, std::int16_t& anyChanged) {
  const std::string fieldKeys =
      exitKeys + keyEnter + keyDown + keyUp + keyCtrlHome + keyCtrlEnd + keyCtrlY;
  const std::size_t last = fields.size() - 1;
  std::size_t i = 0;
  std::int16_t cursor = 1;
  anyChanged = 0;
  do {
    FormField& field = fields[i];
    cursor = std::min(cursor, field.formViewWidth);
    std::int16_t firstKeyDone = 1, changed = 0;
    lineEdit(field.formValue, static_cast<std::int16_t>(fieldColumn(field)), field.formRow,
             field.formFieldLength, field.formViewWidth, cursor, firstKeyDone, overwriteMode,
             field.formAllowedChars, fieldKeys, field.formFieldAttr, lastKey, changed);
    if (changed == 1) anyChanged = 1;
    if (lastKey == keyDown && i < last) ++i;
    if (lastKey == keyEnter && i < last) {
      ++i;
      cursor = 1;
    }
    if (lastKey == keyUp && i > 0) --i;
    if (lastKey == keyCtrlHome) i = 0;
    if (lastKey == keyCtrlEnd) i = last;
  } while (!keyInSet(lastKey, exitKeys));
}

}  // namespace

void formDialog(const std::string& title, std::vector<FormField>& fields,
                const std::string& exitKeys, std::int16_t frame, std::int16_t& overwriteMode,
                std::string& lastKey, std::int16_t& anyChanged) {
  runInLibraryTrap([&] {
    lastKey.clear();
    anyChanged = 0;
    if (fields.empty()) return;
    const Box box = boxAround(fields, frame);
    checkFields(fields, box);
    const auto left = static_cast<std::int16_t>(box.left), top = static_cast<std::int16_t>(box.top);
    const auto width = static_cast<std::int16_t>(box.width + 1);
    const auto height = static_cast<std::int16_t>(box.height + 1);
    saveWindow(left, top, width, height);
    drawForm(title, fields, frame, box);
    editFields(fields, exitKeys, overwriteMode, lastKey, anyChanged);
    restoreWindow(left, top, width, height);
  });
}
