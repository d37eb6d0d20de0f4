#include "frontend/common/screen_capture.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "frontend/common/png_writer.h"
#include "pc/cp437.h"
#include "pc/scanout.h"

namespace frontend {

std::vector<std::string> visibleTextUtf8(const pc::Machine& machine) {
  std::vector<std::string> rows;
  for (const std::string& row : pc::visibleText(machine)) rows.push_back(pc::cp437ToUtf8(row));
  return rows;
}

void writeTextCapture(const pc::Machine& machine, const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  for (const std::string& row : visibleTextUtf8(machine)) out << row << '\n';
  if (!out) throw CaptureError(path + " ist nicht schreibbar");
}

void writeScreenshot(const pc::Machine& machine, const std::string& path) {
  pc::RgbaImage image;
  pc::scanOut(machine, image, pc::ScanOutOptions{false, true});
  writePng(image, path);
}

void checkWritable(const std::string& path) {
  namespace fs = std::filesystem;
  const fs::path file(path);
  std::error_code error;
  if (fs::is_directory(file, error))
    throw CaptureError(path + " ist nicht schreibbar: ein Verzeichnis");
  if (fs::exists(file, error)) {
    if (access(path.c_str(), W_OK) != 0)
      throw CaptureError(path + " ist nicht schreibbar: keine Berechtigung");
    return;
  }
  const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
  if (!fs::is_directory(dir, error)) {
    throw CaptureError(path + " ist nicht schreibbar: Verzeichnis " + dir.string() + " fehlt");
  }
  if (access(dir.c_str(), W_OK) != 0)
    throw CaptureError(path + " ist nicht schreibbar: keine Berechtigung");
}

}  // namespace frontend
