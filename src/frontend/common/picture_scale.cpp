#include "frontend/common/picture_scale.h"

#include <algorithm>
#include <vector>

namespace frontend {
namespace {

struct Share {
  int source;
  float weight;
};

// For each of `to` new positions, the old ones among `from` it covers and how much.
std::vector<std::vector<Share>> sharesFor(int from, int to) {
  std::vector<std::vector<Share>> shares(static_cast<std::size_t>(to));
  const double step = static_cast<double>(from) / to;
  for (int i = 0; i < to; ++i) {
    const double begin = i * step, end = begin + step;
    for (int s = static_cast<int>(begin); s < from && s < end; ++s) {
      const double covered = std::min<double>(s + 1, end) - std::max<double>(s, begin);
      if (covered > 1e-9)
        shares[static_cast<std::size_t>(i)].push_back({s, static_cast<float>(covered / step)});
    }
  }
  return shares;
}

}  // namespace

pc::RgbaImage scaledByArea(const pc::RgbaImage& image, int width, int height) {
  if (image.width == width && image.height == height) return image;
  const auto across = sharesFor(image.width, width);
  const auto down = sharesFor(image.height, height);
  std::vector<float> rows(static_cast<std::size_t>(width * image.height * 4));
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < width; ++x) {
      for (const Share& share : across[static_cast<std::size_t>(x)]) {
        const std::size_t from = static_cast<std::size_t>((y * image.width + share.source) * 4);
        const std::size_t to = static_cast<std::size_t>((y * width + x) * 4);
        for (int c = 0; c < 4; ++c) rows[to + c] += image.bytes[from + c] * share.weight;
      }
    }
  }
  pc::RgbaImage scaled{width, height,
                       std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4))};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      float sum[4] = {};
      for (const Share& share : down[static_cast<std::size_t>(y)]) {
        const std::size_t from = static_cast<std::size_t>((share.source * width + x) * 4);
        for (int c = 0; c < 4; ++c) sum[c] += rows[from + c] * share.weight;
      }
      const std::size_t to = static_cast<std::size_t>((y * width + x) * 4);
      for (int c = 0; c < 4; ++c) {
        scaled.bytes[to + c] = static_cast<std::uint8_t>(std::clamp(sum[c] + 0.5f, 0.0f, 255.0f));
      }
    }
  }
  return scaled;
}

}  // namespace frontend
