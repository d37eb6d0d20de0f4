#include "frontend/common/png_writer.h"

#include <png.h>

#include <cstring>

namespace frontend {

void writePng(const pc::RgbaImage& image, const std::string& path) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;
  const int ok = png_image_write_to_file(&png, path.c_str(), 0, image.bytes.data(), 0, nullptr);
  const std::string message = png.message;
  png_image_free(&png);
  if (ok == 0) throw CaptureError(path + " ist nicht schreibbar: " + message);
}

}  // namespace frontend
