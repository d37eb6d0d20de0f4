#pragma once
// PNG encoding of the scan-out.
#include <string>

#include "pc/scanout.h"

namespace frontend {

// The image as the bytes of an RGBA PNG file; CaptureError when it cannot be encoded.
std::string encodePng(const pc::RgbaImage& image);

}  // namespace frontend
