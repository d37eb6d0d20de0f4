#include "frontend/terminal/sixel_sequence.h"

#include <algorithm>
#include <unordered_map>

namespace frontend::terminal {
namespace {

constexpr int kSixelRowPixels = 6;
constexpr int kClear = -1;

// A colour as the protocol writes it: red, green and blue in percent.
struct Percentages {
  int red = 0, green = 0, blue = 0;
  int key() const { return (red * 101 + green) * 101 + blue; }
};

int percent(std::uint8_t channel) {
  return (channel * 100 + 127) / 255;
}

// In steps of `step` percent, so that fewer colours remain.
int coarsened(int value, int step) {
  return std::min(100, (value + step / 2) / step * step);
}

struct Palette {
  std::vector<Percentages> colours;  // by register
  std::vector<int> registerOf;       // each pixel's, or kClear
};

// Every pixel's register, in steps of one percent, or coarser until the registers do.
Palette paletteOf(const std::vector<std::uint8_t>& rgba, std::size_t pixels) {
  for (int step = 1;; ++step) {
    Palette palette;
    palette.registerOf.assign(pixels, kClear);
    std::unordered_map<int, int> registers;
    bool fits = true;
    for (std::size_t at = 0; at < pixels && fits; ++at) {
      const std::uint8_t* pixel = &rgba[at * 4];
      if (pixel[3] < 0x80) continue;
      const Percentages colour{coarsened(percent(pixel[0]), step),
                               coarsened(percent(pixel[1]), step),
                               coarsened(percent(pixel[2]), step)};
      const auto [entry, isNew] =
          registers.try_emplace(colour.key(), static_cast<int>(palette.colours.size()));
      if (isNew) palette.colours.push_back(colour);
      palette.registerOf[at] = entry->second;
      fits = palette.colours.size() <= kSixelRegisters;
    }
    if (fits) return palette;
  }
}

// A run of one sixel character, with the protocol's repeat introducer where shorter.
void appendRun(std::string& out, char sixel, int count) {
  if (count > 3) {
    out += '!' + std::to_string(count) + sixel;
  } else {
    out.append(static_cast<std::size_t>(count), sixel);
  }
}

// One colour's line of a sixel row, up to its last pixel.
void appendLine(std::string& out, int colour, const std::vector<std::uint8_t>& bits, int last) {
  out += '#' + std::to_string(colour);
  int run = 0;
  char previous = 0;
  for (int x = 0; x <= last; ++x) {
    const char sixel = static_cast<char>('?' + bits[static_cast<std::size_t>(x)]);
    if (sixel == previous) {
      ++run;
      continue;
    }
    if (run > 0) appendRun(out, previous, run);
    previous = sixel;
    run = 1;
  }
  if (run > 0) appendRun(out, previous, run);
}

// The sixel row of six pixel rows from `top`: each colour it holds, one line each.
void appendRow(std::string& out, const Palette& palette, int width, int height, int top) {
  std::vector<std::vector<std::uint8_t>> bits(palette.colours.size());
  std::vector<int> last(palette.colours.size(), -1);
  std::vector<int> order;  // the colours in the row, in the order met
  for (int y = top; y < std::min(top + kSixelRowPixels, height); ++y) {
    for (int x = 0; x < width; ++x) {
      const int colour = palette.registerOf[static_cast<std::size_t>(y) * width + x];
      if (colour == kClear) continue;
      std::vector<std::uint8_t>& line = bits[static_cast<std::size_t>(colour)];
      if (line.empty()) {
        line.assign(static_cast<std::size_t>(width), 0);
        order.push_back(colour);
      }
      line[static_cast<std::size_t>(x)] |= static_cast<std::uint8_t>(1 << (y - top));
      last[static_cast<std::size_t>(colour)] = std::max(last[static_cast<std::size_t>(colour)], x);
    }
  }
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (i > 0) out += '$';  // back to the row's start for the next colour
    const auto colour = static_cast<std::size_t>(order[i]);
    appendLine(out, order[i], bits[colour], last[colour]);
  }
}

}  // namespace

std::string sixelSequence(const std::vector<std::uint8_t>& rgba, int width, int height) {
  const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  if (width <= 0 || height <= 0 || rgba.size() < pixels * 4) return {};
  const Palette palette = paletteOf(rgba, pixels);
  // Aspect 1:1, clear pixels left as they are; the raster's size.
  std::string out = "\x1bP0;1;0q\"1;1;" + std::to_string(width) + ";" + std::to_string(height);
  for (std::size_t colour = 0; colour < palette.colours.size(); ++colour) {
    const Percentages& c = palette.colours[colour];
    out += '#' + std::to_string(colour) + ";2;" + std::to_string(c.red) + ";" +
           std::to_string(c.green) + ";" + std::to_string(c.blue);
  }
  for (int top = 0; top < height; top += kSixelRowPixels) {
    if (top > 0) out += '-';
    appendRow(out, palette, width, height, top);
  }
  return out + "\x1b\\";
}

}  // namespace frontend::terminal
