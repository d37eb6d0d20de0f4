#pragma once
// PNG files of the scan-out.
#include <stdexcept>
#include <string>

#include "pc/scanout.h"

namespace frontend {

class CaptureError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Writes the image as an RGBA PNG; CaptureError when the file cannot be written.
void writePng(const pc::RgbaImage& image, const std::string& path);

}  // namespace frontend
