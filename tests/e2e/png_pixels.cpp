#include "e2e/png_pixels.h"

#include <png.h>

#include <stdexcept>

namespace e2e {

PngPixels::PngPixels(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
    throw std::runtime_error("cannot read PNG " + path + ": " + image.message);
  }
  image.format = PNG_FORMAT_RGBA;
  rgba_.resize(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, rgba_.data(), 0, nullptr) == 0) {
    png_image_free(&image);
    throw std::runtime_error("cannot decode PNG " + path + ": " + image.message);
  }
  width_ = static_cast<int>(image.width);
  height_ = static_cast<int>(image.height);
}

Rgb PngPixels::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_)
    throw std::out_of_range("pixel outside the PNG");
  const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                          static_cast<std::size_t>(x)) *
                         4;
  return {rgba_[at], rgba_[at + 1], rgba_[at + 2]};
}

}  // namespace e2e
