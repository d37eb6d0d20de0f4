#include "frontend/capture/screen_capture.h"

#include "frontend/capture/png_writer.h"
#include "frontend/common/output_file.h"
#include "pc/interface/cp437.h"
#include "pc/scanout.h"

namespace frontend {

std::vector<std::string> visibleTextUtf8(const pc::Machine& machine) {
  std::vector<std::string> rows;
  for (const std::string& row : pc::visibleText(machine)) rows.push_back(pc::cp437ToUtf8(row));
  return rows;
}

std::string visibleTextCapture(const pc::Machine& machine) {
  std::string text;
  for (const std::string& row : visibleTextUtf8(machine)) text += row + '\n';
  return text;
}

void writeTextCapture(const pc::Machine& machine, const std::string& path) {
  replaceFile(path, visibleTextCapture(machine));
}

void writeScreenshot(const pc::Machine& machine, const std::string& path) {
  pc::RgbaImage image;
  pc::scanOut(machine, image, pc::ScanOutOptions{false, true});
  replaceFile(path, encodePng(image));
}

}  // namespace frontend
